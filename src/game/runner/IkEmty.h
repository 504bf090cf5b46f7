#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

namespace game {

/// The chaser's hands: moved onto the runner when it catches it.
class IkEmty : public engine::Behaviour {
 public:
  /// The single instance; set before its first frame.
  static engine::Handle<IkEmty> IKMAGNET;
  /// Left-hand and right-hand weights.
  static float iklegth;
  static float iklegth1;

  engine::Handle<engine::Animator> animationPlayer;
  /// The grip point, and the grip point on each character.
  engine::Handle<engine::Transform> maintaget;
  engine::Handle<engine::Transform> positionmangnetl, positionmangnetlgirl, positionmangnetlgau;

  void Start() override;
  void OnAnimatorIK(int layer) override;
  /// Takes the grip point of the character in use.
  void sEttaget();
};

}  // namespace game
