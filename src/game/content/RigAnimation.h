#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "game/content/RigMotion.h"

namespace engine {
class Animator;
class AnimatorController;
}  // namespace engine

namespace game {

class CharacterRig;

/// Poses a CharacterRig from the Animator on the same object (or the nearest above it, shared by
/// several looks of one character), every frame after the animators have

/// moved on: the current state's motion (the rig motion whose NameOf is the state's name; unknown
/// names stand idle) at the state's time, blended into the next state's during a transition.
class RigAnimation final : public engine::Behaviour {
 public:
  void Start() override;
  void LateUpdate() override;

  /// The motion posed in the last frame (the current state's).
  RigMotion motion() const { return motion_; }

 private:
  RigMotion MotionOf(int state) const;
  float LengthOf(int state) const;

  engine::Handle<engine::Animator> animator_;
  engine::Handle<CharacterRig> rig_;
  const engine::AnimatorController* controller_ = nullptr;
  std::vector<RigMotion> motions_;  // per state index of controller_
  int next_ = -1;
  float nextSeconds_ = 0;
  RigMotion motion_ = RigMotion::Idle;
};

}  // namespace game
