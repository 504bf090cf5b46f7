/*
 * Turns the animator's state and normalized time into the scale of this object and the visibility
 * of its lid.
 */
#include "game/scenes/mainlv/panels/BoxLook.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace game::mainlv {

void BoxLook::LateUpdate() {
  const engine::Animator* look = animator.get();
  if (!look) return;
  const float t = look->normalizedTime();
  float scale = 1;
  bool lidOn = true;
  if (look->IsInState("present")) {
    scale = 1 + 0.06f * std::sin(t * 6.2832f);
  } else if (look->IsInState("mian")) {
    // At t = 0.4 the scale is 1.1 with the lid on; from 0.5 the lid is gone, and the clamp stops
    // at 1.25, where "opened" carries on.
    scale = 1 + 0.25f * std::min(t, 1.0f);
    lidOn = t < 0.5f;
  } else if (look->IsInState("opened")) {
    scale = 1.25f;
    lidOn = false;
  }
  transform().SetLocalScale({scale, scale, 1});
  if (engine::GameObject* top = lid.get(); top && top->activeSelf() != lidOn) top->SetActive(lidOn);
}

}  // namespace game::mainlv
