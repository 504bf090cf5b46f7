#include "engine/platform/Window.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/SdlLifetime.h"
#include "engine/platform/StderrCapture.h"
#include "engine/render/Gl.h"

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>
#endif

namespace engine {

namespace {
#if defined(__EMSCRIPTEN__)
// The browser offers OpenGL ES only (WebGL 2 is ES 3.0) and paces frames itself.
constexpr bool kBrowser = true;
#else
constexpr bool kBrowser = false;
#endif

void* MakeContext(SDL_Window* window, bool es) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                      es ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, es ? 0 : 3);
  return SDL_GL_CreateContext(window);
}

#if defined(__SANITIZE_ADDRESS__)
// LeakSanitizer cannot look into a library that has been unloaded: when EGL or GLX unload Mesa's
// driver at exit, the driver's live allocations would be reported as leaks. Under the sanitizers the
// driver stays loaded to the end of the process.
void KeepGlDriverLoaded() {
  std::vector<std::string> drivers;
  dl_iterate_phdr(
      [](dl_phdr_info* info, std::size_t, void* found) {
        const std::string name = info->dlpi_name ? info->dlpi_name : "";
        if (name.find("_dri.so") != std::string::npos)
          static_cast<std::vector<std::string>*>(found)->push_back(name);
        return 0;
      },
      &drivers);
  for (const std::string& driver : drivers)
    dlopen(driver.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}
#else
void KeepGlDriverLoaded() {}
#endif
}  // namespace

std::unique_ptr<Window> Window::Open(const WindowSettings& settings, std::string* failure) {
  const auto fail = [&](const char* reason) {
    if (failure) *failure = reason;
    return nullptr;
  };
  // A mouse must never also count as a finger: the first touch and the mouse both drive the pointer.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  bool started = false;
  {
    // Each video driver SDL tries and cannot use may complain on stderr (Wayland with no display).
    const StderrCapture quiet("Window: SDL video");
    started = StartSdl(SDL_INIT_VIDEO);
  }
  if (!started) {
    Log::Write(std::string("Window: no video (") + SDL_GetError() + ")");
    return fail("cannot open a window (see the log)");
  }
  // SDL falls back to drawing into memory when it finds no display.
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!settings.offscreenAllowed && driver && std::string_view(driver) == "offscreen") {
    Log::Write("Window: no display to show a window on (SDL found only its offscreen driver)");
    StopSdl(SDL_INIT_VIDEO);
    return fail("no display to show a window on");
  }
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (settings.resizable) flags |= SDL_WINDOW_RESIZABLE;
  const int w = std::clamp(settings.width, 64, 8192);
  const int h = std::clamp(settings.height, 64, 8192);
  SDL_Window* window =
      SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
  if (!window) {
    Log::Write(std::string("Window: cannot open (") + SDL_GetError() + ")");
    StopSdl(SDL_INIT_VIDEO);
    return fail("cannot open a window (see the log)");
  }
  bool es = kBrowser;
  void* context = MakeContext(window, es);
  if (!context && !es) {
    Log::Write(std::string("Window: no OpenGL 3.3 core (") + SDL_GetError() + "); trying OpenGL ES 3.0");
    es = true;
    context = MakeContext(window, true);
  }
  if (!context) {
    Log::Write(std::string("Window: no OpenGL context (") + SDL_GetError() + ")");
    SDL_DestroyWindow(window);
    StopSdl(SDL_INIT_VIDEO);
    return fail("cannot open a window with OpenGL 3.3 or OpenGL ES 3.0 (see the log)");
  }
  SDL_GL_MakeCurrent(window, context);
  KeepGlDriverLoaded();
  // The browser paces frames itself (its animation frames) and has no swap interval to set.
  const bool vsync = kBrowser || (settings.vsync && SDL_GL_SetSwapInterval(1) == 0);
  if (!vsync) SDL_GL_SetSwapInterval(0);
  Log::Write(std::string("Window: ") + SDL_GetCurrentVideoDriver() + ", " +
             reinterpret_cast<const char*>(glGetString(GL_VERSION)) + ", " +
             reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
  if (settings.vsync && !vsync) Log::Write(std::string("Window: no vsync (") + SDL_GetError() + ")");
  return std::unique_ptr<Window>(new Window(window, context, es, vsync));
}

Window::Window(SDL_Window* window, void* context, bool es, bool vsync)
    : window_(window), context_(context), es_(es), vsync_(vsync) {}

Window::~Window() {
  SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
  SDL_DestroyWindow(window_);
  StopSdl(SDL_INIT_VIDEO);
}

WindowSize Window::size() const {
  WindowSize size;
  SDL_GetWindowSize(window_, &size.width, &size.height);
  SDL_GL_GetDrawableSize(window_, &size.pixelWidth, &size.pixelHeight);
#if defined(SDL_VIDEO_DRIVER_X11)
  // X11 has no scaling: screen units are pixels, and the X server knows the window's real size.
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  XWindowAttributes attributes;
  if (SDL_GetWindowWMInfo(window_, &info) && info.subsystem == SDL_SYSWM_X11 &&
      XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes)) {
    size = {attributes.width, attributes.height, attributes.width, attributes.height};
  }
#endif
  return size;
}

int Window::refreshRate() const {
  SDL_DisplayMode mode;
  const int display = SDL_GetWindowDisplayIndex(window_);
  if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0;
  return mode.refresh_rate;
}

std::uint32_t Window::id() const {
  return SDL_GetWindowID(window_);
}

void Window::Swap() {
  SDL_GL_SwapWindow(window_);
}

void Window::ToggleFullscreen() {
  fullscreen_ = !fullscreen_;
  if (SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    Log::Write(std::string("Window: cannot switch full screen (") + SDL_GetError() + ")");
    fullscreen_ = !fullscreen_;
  }
}

std::vector<std::uint8_t> Window::ReadPixels() const {
  const int w = pixelWidth();
  const int h = pixelHeight();
  std::vector<std::uint8_t> bottomUp(static_cast<std::size_t>(w) * h * 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  std::vector<std::uint8_t> topDown(bottomUp.size());
  const std::size_t row = static_cast<std::size_t>(w) * 4;
  for (int y = 0; y < h; ++y) {
    std::copy_n(bottomUp.data() + static_cast<std::size_t>(h - 1 - y) * row, row,
                topDown.data() + static_cast<std::size_t>(y) * row);
  }
  return topDown;
}

}  // namespace engine
