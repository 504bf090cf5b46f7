/*
 * Shares Door's window and closed pose but keeps its own two flags, both cleared by Reset.
 * Disabling resets the door and then destroys its object, so it cannot be enabled again for reuse.
 */
#include "game/track/DoorEnv.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "game/runner/Playermuving.h"
#include "game/track/ActivityWindow.h"
#include "game/track/Door.h"

namespace game {

void DoorEnv::Reset() {
  isOpen = false;
  isChange = false;
  Door::Close(doorAnimator.get(), doorLeft.get(), doorRight.get());
}

void DoorEnv::OnEnable() {
  Reset();
}

void DoorEnv::OnDisable() {
  Reset();
  engine::Destroy(gameObject());
}

void DoorEnv::Update() {
  const Playermuving* runner = Playermuving::player.get();
  if (!Playermuving::isplay || !runner) return;
  const float runnerZ = runner->transform().position().z;
  const float z = transform().position().z;
  if (!isOpen && yard::RunnerWithin(runnerZ, z, Door::kLead, Door::kTail)) {
    isOpen = true;
    if (doorAnimator) doorAnimator->SetEnabled(true);
  }
  // This test has no far limit and does not depend on isOpen: for a door at z 100, isChange is set
  // beyond 98 and stays set until Reset.
  if (runnerZ > z - kChangeAt) isChange = true;
}

}  // namespace game
