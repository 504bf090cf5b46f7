/*
 * Poses the rig late in each frame: the animator's current state picks a motion, its normalized
 * time becomes seconds, and during a transition the next state's motion is blended in. The table
 * from state index to motion is rebuilt whenever the controller changes, and this must come before
 * any state is looked up. The next state's elapsed time is counted here.
 */
#include "game/content/RigAnimation.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/content/CharacterRig.h"

namespace game {

void RigAnimation::Start() {
  // A figure among several looks of one character (the chaser's) poses from the animator they share.
  animator_ = gameObject().GetComponentInParent<engine::Animator>();

  rig_ = gameObject().GetComponent<CharacterRig>();
}

RigMotion RigAnimation::MotionOf(int state) const {
  return state >= 0 && static_cast<std::size_t>(state) < motions_.size()
             ? motions_[static_cast<std::size_t>(state)]
             : RigMotion::Idle;
}

// Needs `controller_` set. A negative index counts as 1 s long, so normalized time passes through
// as seconds.
float RigAnimation::LengthOf(int state) const {
  return state >= 0 ? controller_->states()[static_cast<std::size_t>(state)].length : 1.0f;
}

void RigAnimation::LateUpdate() {
  engine::Animator* animator = animator_.get();
  CharacterRig* rig = rig_.get();
  if (!animator || !rig || !animator->isActiveAndEnabled()) return;
  const engine::AnimatorController* controller = animator->runtimeAnimatorController().get();
  if (!controller) return;
  if (controller != controller_) {
    // Names are matched once per controller, so a frame compares no strings but the two lookups.
    controller_ = controller;
    motions_.clear();
    for (const auto& state : controller->states()) {
      RigMotion motion = RigMotion::Idle;
      for (RigMotion m : kAllRigMotions) {
        if (NameOf(m) == state.name) motion = m;
      }
      motions_.push_back(motion);
    }
    next_ = -1;
  }

  const int current = controller->FindState(animator->currentStateName());
  motion_ = MotionOf(current);
  // At normalized time 0.5, a 0.6 s state is posed at 0.3 s.
  RigPose pose = PoseOf(motion_, animator->normalizedTime() * LengthOf(current));
  const int next = animator->isInTransition() ? controller->FindState(animator->nextStateName()) : -1;
  // A new target starts from zero, and so does the count once a transition ends.
  if (next != next_) nextSeconds_ = 0;
  next_ = next;
  if (next >= 0) {
    const float dt = animator->updateMode == engine::AnimatorUpdateMode::UnscaledTime
                         ? engine::Time::unscaledDeltaTime()
                         : engine::Time::deltaTime();
    nextSeconds_ += dt * std::max(animator->speed, 0.0f);
    pose = pose.Blend(PoseOf(MotionOf(next), nextSeconds_), animator->transitionProgress());
  }
  rig->Apply(pose);
}

}  // namespace game
