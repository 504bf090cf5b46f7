#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct SDL_Window;

namespace engine {

/// How the window opens.
struct WindowSettings {
  /// Size in screen units; the drawable may have more pixels on high-density screens.
  int width = 540;
  int height = 960;
  std::string title = "Switchyard";
  bool resizable = true;
  /// Wait for the display's refresh at each swap.
  bool vsync = true;
};

/// An SDL window with an OpenGL 3.3 core context (or OpenGL ES 3.0 where desktop GL is missing).
/// SDL's video driver comes from SDL_VIDEODRIVER: "offscreen" renders with EGL and no display.
class Window {
 public:
  /// Null when SDL, the window or the GL context cannot be made (each logged).
  static std::unique_ptr<Window> Open(const WindowSettings& settings);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  /// Size in screen units, SDL's coordinates for the mouse.
  int width() const;
  int height() const;
  /// Size of the framebuffer in pixels.
  int pixelWidth() const;
  int pixelHeight() const;
  /// SDL's window id, to match window events.
  std::uint32_t id() const;

  void Swap();
  /// Between a desktop-sized full-screen window and the windowed size.
  void ToggleFullscreen();
  bool fullscreen() const { return fullscreen_; }
  bool isEs() const { return es_; }
  /// True when SDL renders into memory only (its offscreen driver): nothing reaches a screen.
  bool offscreen() const;

  /// The back buffer as RGBA bytes, top row first. Read before Swap: after it the buffer is undefined.
  std::vector<std::uint8_t> ReadPixels() const;

 private:
  Window(SDL_Window* window, void* context, bool es);

  SDL_Window* window_;
  void* context_;
  bool es_;
  bool fullscreen_ = false;
};

}  // namespace engine
