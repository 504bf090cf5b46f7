#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

namespace game {

/// A door on the track that swings open, with its sound, as the runner comes within 20 units
/// before it: once per enable. Enabling and disabling close it again.
class Door : public engine::Behaviour {
 public:
  /// Opening window.
  static constexpr float kLead = 20;
  static constexpr float kTail = 80;
  /// The leaves' closed poses (local to the door).
  static constexpr engine::Vec3 kLeftClosed{-1.040166f, 0.1284146f, -1.49301f};
  static constexpr engine::Vec3 kRightClosed{0.9171161f, 0.1284146f, -1.622665f};
  static constexpr engine::Vec3 kLeafRotation{-90, 0, 0};

  engine::Handle<engine::Animator> doorAnimator;
  engine::Handle<engine::Transform> doorLeft, doorRight;
  bool isOpen = false;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  /// Stops `animator` and puts both leaves at their closed poses; missing parts are skipped.
  static void Close(engine::Animator* animator, engine::Transform* left, engine::Transform* right);
};

}  // namespace game
