#pragma once
#include <functional>

namespace engine {

class Runtime;
class SdlAudioDevice;
class WindowLoop;

/// The player loop in a browser page. A page must not block, so the browser calls Frame once per
/// animation frame (requestAnimationFrame, the display's rate; nothing while the tab is hidden)
/// instead of a loop of our own; the browser shows the frame when Frame returns. A frame is the
/// window loop's: events, one runtime frame of the real time since the last, the drawing.
///
/// A hidden tab gets no frames, so hiding is handled at once from the page's event: the game pauses
/// (and so saves) and the sound stops before the browser may freeze or discard the page.
class BrowserLoop {
 public:
  /// All three must outlive the loop; `sound` may be null (no sound device). `beforeFrame`, as the
  /// window loop's (WindowLoopOptions), is called before each frame with the seconds run so far.
  BrowserLoop(WindowLoop& loop, Runtime& runtime, SdlAudioDevice* sound,
              std::function<void(double seconds)> beforeFrame = {});
  BrowserLoop(const BrowserLoop&) = delete;
  BrowserLoop& operator=(const BrowserLoop&) = delete;

  /// Hands the frames to the browser and never returns: the caller's stack stays as it is, so what
  /// it holds lives on for the frames.
  [[noreturn]] void Run();

 private:
  static void Frame(void* self);
  void Hide(bool hidden);

  WindowLoop& loop_;
  Runtime& runtime_;
  SdlAudioDevice* sound_;
  std::function<void(double seconds)> beforeFrame_;
  double lastSeconds_ = -1;
  double ran_ = 0;
};

}  // namespace engine
