#include "game/ui/FPSDisplay.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"

namespace game {

void FPSDisplay::Start() {
  if (!guiText) {
    engine::Log::Write("FPSDisplay needs a Text to show the frame rate; it stays off");
    SetEnabled(false);
    return;
  }
  timeleft = updateInterval;
}

void FPSDisplay::Update() {
  const float frame = engine::Time::deltaTime();
  // A paused frame takes no time: it says nothing about the rate (and would divide by zero).
  if (frame <= 0) return;
  timeleft -= frame;
  accum += engine::Time::timeScale() / frame;
  frames += 1;
  if (timeleft > 0) return;
  if (engine::Text* text = guiText.get())
    text->text = std::to_string(static_cast<int>(accum / frames)) + " FPS";
  accum = 0;
  frames = 0;
  timeleft = updateInterval;
}

}  // namespace game
