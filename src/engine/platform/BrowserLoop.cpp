#include "engine/platform/BrowserLoop.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/SdlAudioDevice.h"
#include "engine/platform/WindowLoop.h"
#include "engine/runtime/Runtime.h"

namespace engine {

BrowserLoop::BrowserLoop(WindowLoop& loop, Runtime& runtime, SdlAudioDevice* sound,
                         std::function<void(double seconds)> beforeFrame)
    : loop_(loop), runtime_(runtime), sound_(sound), beforeFrame_(std::move(beforeFrame)) {}

void BrowserLoop::Run() {
  emscripten_set_visibilitychange_callback(
      this, false, [](int, const EmscriptenVisibilityChangeEvent* event, void* self) -> EM_BOOL {
        static_cast<BrowserLoop*>(self)->Hide(event->hidden);
        return false;
      });
  // 0: at the browser's animation frames. Simulating an endless loop unwinds to the browser here
  // without running the destructors of the caller's objects.
  emscripten_set_main_loop_arg(&BrowserLoop::Frame, this, 0, true);
  __builtin_unreachable();
}

void BrowserLoop::Hide(bool hidden) {
  loop_.SetPaused(hidden);
  if (sound_) sound_->SetPaused(hidden);
  // The first frame after the tab shows again must not count the time it was hidden.
  if (!hidden) lastSeconds_ = -1;
}

void BrowserLoop::Frame(void* self) {
  auto& me = *static_cast<BrowserLoop*>(self);
  if (!me.loop_.PumpEvents() || Application::quitRequested()) {
    // The page stays; the game in it has ended. What was written is saved and copied to storage.
    emscripten_cancel_main_loop();
    me.runtime_.store().Save();
    Log::Write("The game has ended; reload the page to play again");
    return;
  }
  const double now = emscripten_get_now() / 1000;
  const double seconds = me.lastSeconds_ < 0 ? 0 : now - me.lastSeconds_;
  me.lastSeconds_ = now;
  if (me.beforeFrame_) me.beforeFrame_(me.ran_);
  me.runtime_.RunFrame(seconds);
  me.ran_ += seconds;
  me.loop_.Render();
}

}  // namespace engine
