#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// An obstacle dropped onto the track: it falls under gravity until its origin reaches the ground,
/// stays there for a while and then goes (long after the runner has passed it).
class FallToGround : public engine::Behaviour {
 public:
  static constexpr float kGravity = 20;

  /// World height of the ground its origin lands on.
  float groundY = 0;
  /// Scaled seconds it lives from the drop.
  float lifetime = 12;

  void Start() override;
  void FixedUpdate() override;

 private:
  float speed_ = 0;
};

}  // namespace game
