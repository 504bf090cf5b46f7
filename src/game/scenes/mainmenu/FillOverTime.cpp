/*
 * Advances the bar a little each frame at a steady rate of its whole range per `seconds`: from 0
 * to 1 in 4 seconds, it gains 0.25 a second.
 */
#include "game/scenes/mainmenu/FillOverTime.h"

#include "engine/core/Time.h"
#include "engine/ui/Slider.h"

namespace game {

void FillOverTime::Update() {
  engine::Slider* filled = bar.get();
  // Covers a bar that is unset or gone, and keeps the division below from meeting zero.
  if (!filled || seconds <= 0) return;
  const float step = (filled->maxValue - filled->minValue) * engine::Time::deltaTime() / seconds;
  filled->SetValueWithoutNotify(filled->value() + step);
}

}  // namespace game
