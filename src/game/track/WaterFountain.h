#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace game {

/// A water fountain that starts its animation as the runner comes within 15 units before it; its
/// water comes back to its starting place whenever the fountain is shown again.
class WaterFountain : public engine::Behaviour {
 public:
  static constexpr float kLead = 15;
  static constexpr float kTail = 80;
  static constexpr float kMinRunSpeed = 10;

  engine::Handle<engine::Animator> animator;
  engine::Handle<engine::GameObject> Water;
  /// The water's local position when the fountain was created.
  engine::Vec3 savetranform{0.0f};

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;
};

}  // namespace game
