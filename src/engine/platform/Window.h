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
  /// Draw into memory when there is no display (SDL's offscreen driver), as a screenshot run does.
  /// Otherwise Open refuses: a game nobody can see would run forever.
  bool offscreenAllowed = false;
};

/// A window's size as the window system has it.
struct WindowSize {
  /// In screen units, SDL's coordinates for the mouse.
  int width = 0;
  int height = 0;
  /// The framebuffer in pixels (more than screen units on high-density screens).
  int pixelWidth = 0;
  int pixelHeight = 0;

  friend bool operator==(const WindowSize&, const WindowSize&) = default;
};

/// An SDL window with an OpenGL 3.3 core context (or OpenGL ES 3.0 where desktop GL is missing).
/// SDL's video driver comes from SDL_VIDEODRIVER: "offscreen" renders with EGL and no display.
class Window {
 public:
  /// Null when there is no display to show it on, or SDL, the window or the GL context cannot be
  /// made: the detail goes to the log, a one-line reason for the player to `failure` when given.
  static std::unique_ptr<Window> Open(const WindowSettings& settings, std::string* failure = nullptr);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  /// The size now, asked of the window system rather than taken from SDL, which reports the size it
  /// last asked for: with no window manager to honour a full-screen request it reports the desktop's
  /// size while the window keeps its own. One round trip to the X server on X11: once a frame.
  WindowSize size() const;
  int pixelWidth() const { return size().pixelWidth; }
  int pixelHeight() const { return size().pixelHeight; }
  /// SDL's window id, to match window events.
  std::uint32_t id() const;

  void Swap();
  /// Between a desktop-sized full-screen window and the windowed size.
  void ToggleFullscreen();
  bool fullscreen() const { return fullscreen_; }
  bool isEs() const { return es_; }
  /// True when each swap waits for the display's refresh (asked for, and granted by the driver).
  bool vsync() const { return vsync_; }
  /// The refresh rate of the display the window is on, in Hz; 0 when unknown.
  int refreshRate() const;

  /// The back buffer as RGBA bytes, top row first. Read before Swap: after it the buffer is undefined.
  std::vector<std::uint8_t> ReadPixels() const;

 private:
  Window(SDL_Window* window, void* context, bool es, bool vsync);

  SDL_Window* window_;
  void* context_;
  bool es_;
  bool vsync_;
  bool fullscreen_ = false;
};

}  // namespace engine
