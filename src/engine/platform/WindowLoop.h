#pragma once
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>

#include "engine/platform/Window.h"
#include "engine/platform/WindowInput.h"

namespace engine {

class Renderer;
class Runtime;

/// What a windowed run does besides playing.
struct WindowLoopOptions {
  /// When set, the loop advances a fixed 1/60 s per frame, writes this PNG after `screenshotAt`
  /// simulated seconds and quits.
  std::filesystem::path screenshot;
  double screenshotAt = 0;
  /// Called before each frame with the seconds the loop has run so far (a fixed 1/60 s per frame in
  /// a screenshot run): the place where a driver other than the window, such as an input script,
  /// queues its input as a device would.
  std::function<void(double seconds)> beforeFrame;
};

/// The windowed player loop: SDL events to the runtime (pointer, keys, pause, resize, F11), one
/// runtime frame, then the renderer into the window, paced by vsync and the target frame rate; where
/// vsync is refused, by the display's rate; paused or hidden, at a few frames a second.
class WindowLoop {
 public:
  /// Both must outlive the loop; the window's GL context must be current.
  WindowLoop(Runtime& runtime, Window& window);
  ~WindowLoop();
  WindowLoop(const WindowLoop&) = delete;
  WindowLoop& operator=(const WindowLoop&) = delete;

  /// Runs until the window closes or the game quits. Returns the process exit code (1 when a
  /// screenshot could not be written).
  int Run(const WindowLoopOptions& options);

  /// Hands this frame's SDL events to the runtime. False once the window was asked to close.
  bool PumpEvents();
  /// Draws the current state into the back buffer (no swap).
  void Render();
  /// Pauses (focus lost, minimised, hidden) or resumes the application once per change; pausing
  /// lifts a held pointer where it last was.
  void SetPaused(bool paused);

  Renderer& renderer() { return *renderer_; }

 private:
  /// The screen size the game sees and the renderer draws.
  void UseSize(const WindowSize& size);
  /// Frames per second this frame is held to; 0 leaves the pace to vsync. A few while paused or
  /// hidden; the game's target rate; without vsync at most the display's rate (60 where unknown).
  int FrameRateCap() const;
  /// Sleeps out the rest of the frame that started at `frameStart`, as FrameRateCap asks.
  void WaitForNextFrame(std::chrono::steady_clock::time_point frameStart) const;
  /// Holds off or allows the screen saver as the game last asked.
  void KeepScreenAwake();

  Runtime& runtime_;
  Window& window_;
  std::unique_ptr<Renderer> renderer_;
  WindowInput input_;
  WindowSize size_;  // this frame's
  bool paused_ = false;
  /// The screen saver is held off because the game asked for it (Screen::neverSleep).
  bool keptAwake_ = false;
};

}  // namespace engine
