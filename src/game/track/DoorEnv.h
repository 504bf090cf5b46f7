#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

namespace game {

/// A silent door of the scenery: opens like Door, notes when the runner is 2 units before it, and
/// is gone for good once disabled (its object is destroyed).
class DoorEnv : public engine::Behaviour {
 public:
  /// How far before the door the runner counts as at the door.
  static constexpr float kChangeAt = 2;

  engine::Handle<engine::Animator> doorAnimator;
  engine::Handle<engine::Transform> doorLeft, doorRight;
  bool isOpen = false;
  /// The runner has reached the door.
  bool isChange = false;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Reset();
};

}  // namespace game
