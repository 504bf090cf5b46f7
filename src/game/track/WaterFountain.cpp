/*
 * Awake records where the water stands, OnEnable puts it back there, Update switches the animator
 * on near the runner and OnDisable switches it off. Awake has to come before OnEnable, or the
 * water would be moved to the zero default.
 */
#include "game/track/WaterFountain.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/runner/Playermuving.h"
#include "game/track/ActivityWindow.h"

namespace game {

void WaterFountain::Awake() {
  if (Water) savetranform = Water->transform().localPosition();
}

void WaterFountain::OnEnable() {
  if (Water) Water->transform().SetLocalPosition(savetranform);
}

void WaterFountain::Update() {
  const Playermuving* runner = Playermuving::player.get();
  if (!runner || !Playermuving::isplay || !animator) return;
  if (Playermuving::speedmuving > kMinRunSpeed &&
      yard::RunnerWithin(runner->transform().position().z, transform().position().z, kLead, kTail)) {
    // Leaving the window does not stop the animation; it runs on until OnDisable.
    animator->SetEnabled(true);
  }
}

void WaterFountain::OnDisable() {
  if (animator) animator->SetEnabled(false);
}

}  // namespace game
