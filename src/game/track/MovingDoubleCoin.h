#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace game {

/// A rolling hazard: rolls towards the runner at 20 units per second while the runner is near, and
/// as the runner comes closer starts its animation, its dust and its sound, once per placement.
class MovingDoubleCoin : public engine::Behaviour {
 public:
  /// Window of the roll.
  static constexpr float kLead = 50;
  static constexpr float kTail = 80;
  /// Units per second along world -z.
  static constexpr float kSpeed = 20;
  /// Window in which the animation starts.
  static constexpr float kWakeLead = 40;
  static constexpr float kWakeTail = 60;
  static constexpr float kMinRunSpeed = 10;

  engine::Handle<engine::Animator> animator;
  /// The dust, shown when the animation starts.
  engine::Handle<engine::GameObject> Particles;

  void Update() override;
  /// Stops the animation, so that the next placement starts it again.
  void OnDisable() override;
};

}  // namespace game
