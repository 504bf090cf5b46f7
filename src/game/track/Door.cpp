/*
 * Keeps the door shut until the runner enters its window, then lets the animator move the leaves.
 * isOpen latches the opening, so the sound plays once until OnEnable or OnDisable resets it.
 */
#include "game/track/Door.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/runner/Playermuving.h"
#include "game/track/ActivityWindow.h"

namespace game {

void Door::Close(engine::Animator* animator, engine::Transform* left, engine::Transform* right) {
  // The animator stops before the leaves are posed, since a running one could overwrite the closed
  // pose.
  if (animator) animator->SetEnabled(false);
  if (left) {
    left->SetLocalPosition(kLeftClosed);
    left->SetLocalEulerAngles(kLeafRotation);
  }
  if (right) {
    right->SetLocalPosition(kRightClosed);
    right->SetLocalEulerAngles(kLeafRotation);
  }
}

void Door::OnEnable() {
  isOpen = false;
  Close(doorAnimator.get(), doorLeft.get(), doorRight.get());
}

void Door::OnDisable() {
  isOpen = false;
  Close(doorAnimator.get(), doorLeft.get(), doorRight.get());
}

void Door::Update() {
  const Playermuving* runner = Playermuving::player.get();
  if (!Playermuving::isplay || !runner || isOpen) return;
  // For a door at z 100, the runner must be strictly between 80 and 180.
  if (!yard::RunnerWithin(runner->transform().position().z, transform().position().z, kLead, kTail)) return;
  isOpen = true;
  if (doorAnimator) doorAnimator->SetEnabled(true);
  if (auto* source = GetComponent<engine::AudioSource>()) source->Play();
}

}  // namespace game
