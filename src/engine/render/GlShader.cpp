/*
 * Builds a GL program from two shader bodies that work on both desktop GL and OpenGL ES. Build
 * puts a shared header before each body, compiles both through Compile, links them and stores the
 * program only when all of that succeeded. The GL context must be current, since it also decides
 * the version line.
 */
#include "engine/render/GlShader.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

namespace {
GLuint Compile(GLenum kind, std::string_view name, const std::string& source) {
  const GLuint shader = glCreateShader(kind);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // At least one byte, zeroed, so that an empty log still reads as an empty string.
    std::vector<char> message(static_cast<std::size_t>(std::max(length, 1)));
    glGetShaderInfoLog(shader, length, nullptr, message.data());
    Log::Write("Shader " + std::string(name) + (kind == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") +
               " does not compile: " + message.data());
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}
}  // namespace

GlShader::~GlShader() {
  if (program_) glDeleteProgram(program_);
}

bool GlShader::ContextIsEs() {
#if defined(__EMSCRIPTEN__)
  return true;  // WebGL 2
#else
  return !epoxy_is_desktop_gl();
#endif
}

bool GlShader::Build(std::string_view name, std::string_view vertexBody, std::string_view fragmentBody,
                     std::string_view defines) {
  // GLSL wants #version ahead of everything but comments and white space, so the defines can only
  // follow it.
  const std::string version = ContextIsEs() ? "#version 300 es\n" : "#version 330 core\n";
  const std::string header =
      version + std::string(defines) + "precision highp float;\nprecision highp int;\n";
  const GLuint vs = Compile(GL_VERTEX_SHADER, name, header + std::string(vertexBody));
  // ES 3.0 has no default precision for sampler2DShadow, so a fragment body that uses one needs
  // this line. Both stages are compiled before either is checked, so one run logs the errors of
  // both.
  const GLuint fs = Compile(GL_FRAGMENT_SHADER, name,
                            header + "precision highp sampler2DShadow;\n" + std::string(fragmentBody));
  if (!vs || !fs) {
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
    return false;
  }
  const GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glLinkProgram(program);
  // GL only marks an attached shader for deletion, so the program keeps its shaders until it is
  // deleted itself.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    char message[1024] = {};
    glGetProgramInfoLog(program, sizeof message, nullptr, message);
    Log::Write("Shader " + std::string(name) + " does not link: " + message);
    glDeleteProgram(program);
    return false;
  }
  // The old program goes only now, so a failed rebuild leaves it in use. After a successful one,
  // uniform locations have to be fetched again.
  if (program_) glDeleteProgram(program_);
  program_ = program;
  return true;
}

GLint GlShader::Uniform(const char* name) const {
  return program_ ? glGetUniformLocation(program_, name) : -1;
}

}  // namespace engine
