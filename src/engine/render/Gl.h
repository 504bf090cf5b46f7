#pragma once
// The OpenGL API. On the desktop libepoxy resolves desktop GL or OpenGL ES at run time; the browser's
// WebGL 2 is OpenGL ES 3.0, whose headers come with the compiler (emscripten).
#if defined(__EMSCRIPTEN__)
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif
