/*
 * Turns the animator's progress through its state into a uniform scale, written every frame.
 */
#include "game/content/UiPulse.h"

#include <cmath>
#include <numbers>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace game {

void UiPulse::Start() {
  animator_ = GetComponent<engine::Animator>();
}

void UiPulse::LateUpdate() {
  const engine::Animator* animator = animator_.get();
  float scale = 1;
  if (animator && animator->isActiveAndEnabled()) {
    // With the default amount, progress 0 gives scale 1, 0.5 gives 1.08, and 1 gives 1 again.
    const float phase = animator->normalizedTime() * 2 * std::numbers::pi_v<float>;
    scale = 1 + amount * 0.5f * (1 - std::cos(phase));
  }
  transform().SetLocalScale({scale, scale, 1});
}

}  // namespace game
