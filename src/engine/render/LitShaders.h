#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "engine/render/Gl.h"
#include "engine/render/GlShader.h"

namespace engine {

/// The variants of the lit shader (see Shaders.cpp), each built the first time it is asked for, with
/// its uniform locations.
class LitShaders {
 public:
  struct Variant {
    bool unlit = false;
    bool textured = false;
    /// 0 none, 1 hard, 2 soft; ignored when unlit.
    int shadows = 0;
  };

  struct Program {
    GlShader shader;
    GLint viewProj, color, emission, texture, texScale, lightDir, lightColor, ambient, shadowMatrix,
        shadowMap, shadowTexel, shadowStrength, eye, fogColor, fog;
    /// The frame whose shared values (view, light, fog, shadow map) it holds.
    std::uint64_t frame = 0;
  };

  /// Null when the variant does not build (logged once).
  Program* Get(const Variant& v);
  /// The variant every scene needs, built up front; false when it does not build.
  bool Prepare();

 private:
  static constexpr int kCount = 2 * 4;
  static int Index(const Variant& v);

  std::array<std::unique_ptr<Program>, kCount> programs_;
  std::array<bool, kCount> failed_{};
};

}  // namespace engine
