#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {
class Transform;
}

namespace game {

/// Keeps its object behind a target at a fixed height and looks ahead of it: the play scene's camera
/// until the camera rig takes over. It follows the target's x and z, not its jumps.
class FollowCamera : public engine::Behaviour {
 public:
  engine::Handle<engine::Transform> target;
  /// Camera position: x and z from the target's, y absolute (world units).
  engine::Vec3 offset{0, 3.2f, -6.5f};
  /// Point looked at: x and z from the target's, y absolute.
  engine::Vec3 lookAhead{0, 1, 5};

  void LateUpdate() override;
};

}  // namespace game
