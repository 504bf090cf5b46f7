#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class Transform;
}

namespace game {

/// The point the chaser's follower follows: the chaser stands 20 ahead of it, so the point keeps 20
/// plus the chaser's closing distance behind the runner, and the chaser that closing distance (and
/// kBehind) behind.

class ChasePoint : public engine::Behaviour {
 public:
  /// Measured from the runner's back to the chaser's front, so that from the camera the chaser
  /// stays below the runner's feet rather than in front of them.
  static constexpr float kBehind = 1;

  engine::Handle<engine::Transform> runner;

  void Update() override;
};

}  // namespace game
