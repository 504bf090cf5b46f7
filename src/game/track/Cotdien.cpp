/*
 * Adds up frame time and, at each half second, applies the stored next state and flips it; time
 * beyond the half second is dropped, and the first change switches the light off.
 */
#include "game/track/Cotdien.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/track/LogOnce.h"

namespace game {

void Cotdien::Start() {
  engine::Transform* light = transform().Find("cd");
  Child = light ? &light->gameObject() : nullptr;
  if (!Child) LogOnce("Cotdien: \"" + gameObject().name + "\" has no child \"cd\" to blink");
}

void Cotdien::Update() {
  time += engine::Time::deltaTime();
  if (time < kHalfPeriod) return;
  if (Child) Child->SetActive(onoff);
  onoff = !onoff;
  time = 0;
}

}  // namespace game
