#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

class btCompoundShape;
class btRigidBody;

namespace engine {

/// How AddForce acts: a force (newtons) or an acceleration (m/s²) over the next step, or at once an
/// impulse (N·s) or a velocity change (m/s).
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

/// Makes its object a body moved by the physics world: gravity, forces and contacts move it, and it
/// writes its pose to the transform after each step. Its shape is formed by the non-trigger colliders
/// on its own object; colliders on child objects, and triggers, count for it too. One per object.
///
/// Setting the transform moves the body as well (synced before the next step). A body is simulated
/// while it is on an active object (it is a Behaviour so that it follows activation; disabling it also
/// takes it out of the world).
class Rigidbody final : public Behaviour {
 public:
  Rigidbody();
  ~Rigidbody() override;

  /// Metres per second, world axes.
  Vec3 velocity() const;
  /// Ignored by a kinematic body, whose velocity follows its moves.
  void SetVelocity(Vec3 velocity);

  /// This body's own switch; world gravity is Physics::gravity().
  bool useGravity() const { return useGravity_; }
  void SetUseGravity(bool useGravity);

  /// Kilograms. A mass of 0 or less becomes kMinMass (logged): a body is never static.
  float mass() const { return mass_; }
  void SetMass(float mass);
  static constexpr float kMinMass = 0.001f;

  /// A kinematic body moves only where its transform (or MovePosition) puts it, pushing dynamic
  /// bodies out of its way; gravity, forces and contacts do not move it.
  bool isKinematic() const { return kinematic_; }
  void SetKinematic(bool kinematic);

  /// Contacts and forces never rotate the body (a runner that must not tip over).
  bool freezeRotation() const { return freezeRotation_; }
  void SetFreezeRotation(bool freeze);

  /// Puts the body at a world position for the next step: a kinematic body travels there during the
  /// step (pushing what is in its way), a dynamic one is placed there and keeps its velocity. The same
  /// as setting the transform's position.
  void MovePosition(Vec3 position);
  void MoveRotation(Quat rotation);

  /// Has no effect on a kinematic body.
  void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);

 private:
  friend class PhysicsWorld;
  void OnEnable() override;
  void OnDisable() override;

  std::unique_ptr<btCompoundShape> compound_;
  std::unique_ptr<btRigidBody> body_;
  Vec3 shapeScale_{1.0f};  // the object's world scale the compound was built for
  float mass_ = 1.0f;
  bool useGravity_ = true;
  bool kinematic_ = false;
  bool freezeRotation_ = false;
  std::uint32_t proxy_ = 0;  // the world's record; 0 until it first enters the world
};

}  // namespace engine
