#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class Transform;
}

namespace game {

/// The point the chaser's follower follows: the chaser stands 20 ahead of it, so the point keeps 20
/// plus the chaser's closing distance behind the runner, and the chaser that closing distance behind.
class ChasePoint : public engine::Behaviour {
 public:
  engine::Handle<engine::Transform> runner;

  void Update() override;
};

}  // namespace game
