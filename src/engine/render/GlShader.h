#pragma once
#include <string>
#include <string_view>

#include "engine/render/Gl.h"

namespace engine {

/// A linked GL program. One source serves desktop GL 3.3 core and OpenGL ES 3.0: only the
/// #version line differs, so the shaders keep to what ES 3.0 accepts.
class GlShader {
 public:
  GlShader() = default;
  ~GlShader();
  GlShader(const GlShader&) = delete;
  GlShader& operator=(const GlShader&) = delete;

  /// Compiles and links; on failure logs the driver's message and returns false (the shader then
  /// draws nothing). `defines` (lines of `#define`) go before both bodies, to build variants of one
  /// source.
  bool Build(std::string_view name, std::string_view vertexBody, std::string_view fragmentBody,
             std::string_view defines = {});
  bool ready() const { return program_ != 0; }
  void Use() const { glUseProgram(program_); }
  /// -1 when the program has no such active uniform (GL then ignores the value).
  GLint Uniform(const char* name) const;

  /// True when the current context is OpenGL ES.
  static bool ContextIsEs();

 private:
  GLuint program_ = 0;
};

}  // namespace engine
