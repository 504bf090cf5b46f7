/*
 * Pulls the runner's hands towards target transforms during the animator's IK pass. SetIKnamCham
 * and SetIKBay only choose the targets; the static weights decide how strongly they act, so a
 * caller has to raise those as well.
 */
#include "game/runner/IKanimation.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticState.h"
#include "engine/core/Transform.h"
#include "game/track/Manageritem.h"

namespace game {

SWITCHYARD_STATIC(engine::Handle<IKanimation>, IKanimation::IKMAGNET);
SWITCHYARD_STATIC(float, IKanimation::iklegth, 0);
SWITCHYARD_STATIC(float, IKanimation::iklegth1, 0);

void IKanimation::Start() {
  IKMAGNET = this;
  if (!animationPlayer) animationPlayer = GetComponent<engine::Animator>();
}

void IKanimation::OnAnimatorIK(int /*layer*/) {
  engine::Animator* animator = animationPlayer.get();
  if (!animator) return;
  animator->SetIKPositionWeight(engine::AvatarIKGoal::RightHand, iklegth);
  animator->SetIKPositionWeight(engine::AvatarIKGoal::LeftHand, iklegth1);
  if (const engine::Transform* right = positionRighHand.get()) {
    animator->SetIKPosition(engine::AvatarIKGoal::RightHand, right->position());
  }
  if (const engine::Transform* left = positionLeftHand.get()) {
    animator->SetIKPosition(engine::AvatarIKGoal::LeftHand, left->position());
  }
}

void IKanimation::SetIKnamCham() {
  positionRighHand = positionmangnetl;
}

void IKanimation::SetIKBay() {
  positionRighHand = positionbayright;
  positionLeftHand = positionbayleft;
}

// With the magnet active the right hand keeps its weight and only changes target, from the jetpack
// grip back to the magnet. The left target stays assigned, but its weight of 0 makes it
// ineffective.
void IKanimation::Deleteikbay() {
  iklegth1 = 0;
  if (Manageritem::hutcoin) {
    SetIKnamCham();
  } else {
    iklegth = 0;
  }
}

}  // namespace game
