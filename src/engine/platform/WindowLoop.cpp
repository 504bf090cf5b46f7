/*
 * Runs the game in a window, one pass of Run's loop per frame: events, input from beforeFrame, the
 * runtime's frame, drawing, swap, wait. PumpEvents refreshes the size and the pause state first,
 * and the rest of the frame relies on them: Render draws at that size, and FrameRateCap slows down
 * while paused. A screenshot run takes the same path with a fixed time step and no waiting, and
 * leaves before the swap of its last frame.
 */
#include "engine/platform/WindowLoop.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/PngFile.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Runtime.h"

namespace engine {

namespace {
using Clock = std::chrono::steady_clock;
constexpr double kScreenshotFrameSeconds = 1.0 / 60.0;
// Paused or hidden, nobody watches: a few frames a second keep the game's real-time routines going.
constexpr int kPausedFrameRate = 4;
// For a display that does not say its rate.
constexpr int kUsualRefreshRate = 60;
}  // namespace

// PumpEvents passes a size on only when it changes, so the first one has to reach Screen here.
WindowLoop::WindowLoop(Runtime& runtime, Window& window)
    : runtime_(runtime), window_(window), renderer_(std::make_unique<Renderer>()), size_(window.size()) {
  UseSize(size_);
}

void WindowLoop::UseSize(const WindowSize& size) {
  Screen::SetSize(size.pixelWidth, size.pixelHeight);
  char line[64];
  std::snprintf(line, sizeof line, "Window: drawing %dx%d pixels", size.pixelWidth, size.pixelHeight);
  Log::Write(line);
}

WindowLoop::~WindowLoop() = default;

bool WindowLoop::PumpEvents() {
  // Measured each frame, not taken from resize events: SDL announces sizes the window never gets.
  const WindowSize size = window_.size();
  if (size != size_) UseSize(size);
  size_ = size;
  bool open = true;
  SDL_Event e;
  // The queue is drained even after SDL_QUIT; the result only tells Run not to start another
  // frame.
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        open = false;
        break;
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_FOCUS_LOST:
          case SDL_WINDOWEVENT_MINIMIZED:
          case SDL_WINDOWEVENT_HIDDEN:
            SetPaused(true);
            break;
          case SDL_WINDOWEVENT_FOCUS_GAINED:
          case SDL_WINDOWEVENT_RESTORED:
          case SDL_WINDOWEVENT_SHOWN:
            SetPaused(false);
            break;
          default:
            break;
        }
        break;
      case SDL_KEYDOWN:
        // F11 is also handed on below, and KeyFromSdl knows it, so the game sees the key as well.
        if (e.key.keysym.sym == SDLK_F11 && !e.key.repeat) window_.ToggleFullscreen();
        input_.Handle(e, size_.width, size_.height);
        break;
      default:
        input_.Handle(e, size_.width, size_.height);
        break;
    }
  }
  return open;
}

void WindowLoop::SetPaused(bool paused) {
  // The held pointer is lifted before the runtime hears of the pause, so its PointerUp is already
  // queued by then. Several pause events may come in a row, such as focus lost and then minimised;
  // LetGo has no effect the second time.
  if (paused) input_.LetGo();
  if (paused != paused_) runtime_.SetApplicationPaused(paused_ = paused);
}

void WindowLoop::Render() {
  renderer_->Render(size_.pixelWidth, size_.pixelHeight);
}

// With vsync, a target of 30 gives 30 and a target of -1 gives 0, no cap. Without it, on a 60 Hz
// display, a target of 144 gives 60, 30 stays 30, and 0 or less gives 60.
int WindowLoop::FrameRateCap() const {
  if (paused_) return kPausedFrameRate;
  const int target = Application::targetFrameRate();
  if (window_.vsync()) return std::max(target, 0);
  // Without vsync nothing waits for the display: frames beyond its rate would be drawn for no one.
  const int refresh = window_.refreshRate() > 0 ? window_.refreshRate() : kUsualRefreshRate;
  return target > 0 ? std::min(target, refresh) : refresh;
}

void WindowLoop::WaitForNextFrame(Clock::time_point frameStart) const {
  const int cap = FrameRateCap();
  if (cap <= 0) return;
  // Counted from the start of the frame, so the work done counts towards the wait: at a cap of 60
  // a frame has about 16.7 ms, and one that took 10 ms sleeps for the other 6.7. A frame that is
  // already late does not sleep.
  const auto due =
      frameStart + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / cap));
  if (!paused_) {
    std::this_thread::sleep_until(due);
    return;
  }
  // Paused: back at once when the window is focused, restored or closed.
  while (Clock::now() < due) {
    // Pumping gathers new events but leaves them in the queue, where the next PumpEvents handles
    // them. Sleeping at most 10 ms at a time keeps the answer quick, though a paused frame lasts
    // 250 ms.
    SDL_PumpEvents();
    if (SDL_HasEvent(SDL_WINDOWEVENT) || SDL_HasEvent(SDL_QUIT)) return;
    std::this_thread::sleep_for(std::min<Clock::duration>(due - Clock::now(), std::chrono::milliseconds(10)));
  }
}

void WindowLoop::KeepScreenAwake() {
  if (Screen::neverSleep() == keptAwake_) return;
  keptAwake_ = Screen::neverSleep();
  if (keptAwake_) {
    SDL_DisableScreenSaver();
  } else {
    SDL_EnableScreenSaver();
  }
}

int WindowLoop::Run(const WindowLoopOptions& options) {
  const bool screenshot = !options.screenshot.empty();
  if (!screenshot && !window_.vsync()) {
    char line[80];
    std::snprintf(line, sizeof line, "Window: without vsync, frames are capped at %d a second",
                  FrameRateCap());
    Log::Write(line);
  }
  // A screenshotAt of 2.5 seconds gives 150 frames. Zero or a negative time still gives one, so
  // there is a drawn frame to save.
  const long long screenshotFrames =
      std::max(1LL, std::llround(std::max(0.0, options.screenshotAt) / kScreenshotFrameSeconds));
  long long frame = 0;
  double ran = 0;  // seconds of the frames so far
  auto last = Clock::now();
  while (PumpEvents() && !Application::quitRequested()) {
    const auto start = Clock::now();
    const double seconds =
        screenshot ? kScreenshotFrameSeconds : std::chrono::duration<double>(start - last).count();
    last = start;
    // A screenshot run multiplies the frame number instead of adding up steps, so rounding errors
    // do not build up. The first call gets 0 in both modes.
    if (options.beforeFrame) options.beforeFrame(screenshot ? frame * kScreenshotFrameSeconds : ran);
    runtime_.RunFrame(seconds);
    KeepScreenAwake();
    ran += seconds;
    ++frame;
    Render();
    if (screenshot && frame >= screenshotFrames) {
      const bool written = PngFile::Write(options.screenshot, window_.pixelWidth(), window_.pixelHeight(),
                                          window_.ReadPixels());
      if (written) Log::Write("Screenshot written: " + options.screenshot.string());
      return written ? 0 : 1;
    }
    window_.Swap();
    if (!screenshot) WaitForNextFrame(start);
  }
  return 0;
}

}  // namespace engine
