#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

namespace game {

/// The runner's hands: the magnet held in the right hand, both hands on the jetpack's grips.
class IKanimation : public engine::Behaviour {
 public:
  /// The single instance; set before its first frame.
  static engine::Handle<IKanimation> IKMAGNET;
  /// Right-hand and left-hand weights.
  static float iklegth;
  static float iklegth1;

  engine::Handle<engine::Animator> animationPlayer;
  /// The magnet's handle, and the hand targets.
  engine::Handle<engine::Transform> positionmangnetl, positionRighHand, positionLeftHand;
  /// The jetpack's grips.
  engine::Handle<engine::Transform> positionbayright, positionbayleft;

  void Start() override;
  void OnAnimatorIK(int layer) override;
  /// The right hand goes to the magnet's handle.
  void SetIKnamCham();
  /// Both hands go to the jetpack's grips.
  void SetIKBay();
  /// The jetpack's grips are let go: the left hand always, the right unless it holds the magnet.
  void Deleteikbay();
};

}  // namespace game
