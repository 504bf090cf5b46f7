/*
 * Wraps one Bullet rigid body whose settings can change between steps. Velocity, forces and the
 * rotation lock go straight to the Bullet body, while mass, gravity and kinematic changes are
 * stored here and passed to the physics world once the body has a record there. Moves go through
 * the transform instead. Velocities and forces that are not finite are logged and dropped before
 * they reach Bullet.
 */
#include "engine/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {
bool Finite(Vec3 v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
}  // namespace

// Bullet keeps a plain pointer to the compound, so compound_ is declared before body_ and is
// destroyed after it.
Rigidbody::Rigidbody() : compound_(std::make_unique<btCompoundShape>(false)) {
  btRigidBody::btRigidBodyConstructionInfo info(mass_, nullptr, compound_.get());
  body_ = std::make_unique<btRigidBody>(info);
}

Rigidbody::~Rigidbody() {
  // A body that never entered the world has no record to forget.
  if (proxy_ != 0) PhysicsWorld::Current().Forget(*this);
}

void Rigidbody::OnEnable() {
  PhysicsWorld::Current().Join(*this);
}

void Rigidbody::OnDisable() {
  PhysicsWorld::Current().Leave(*this);
}

Vec3 Rigidbody::velocity() const {
  return FromBullet(body_->getLinearVelocity());
}

void Rigidbody::SetVelocity(Vec3 velocity) {
  if (!Finite(velocity)) {
    Log::Write("Rigidbody on \"" + gameObject().name + "\": velocity is not finite; ignored");
    return;
  }
  if (!kinematic_) body_->setLinearVelocity(ToBullet(velocity));
}

void Rigidbody::SetUseGravity(bool useGravity) {
  if (useGravity_ == useGravity) return;
  useGravity_ = useGravity;
  if (proxy_ != 0) PhysicsWorld::Current().ApplyGravity(*this);
}

void Rigidbody::SetMass(float mass) {
  // Tested first because NaN compares false with kMinMass and would slip past the clamp below.
  if (!std::isfinite(mass)) {
    Log::Write("Rigidbody on \"" + gameObject().name + "\": mass is not finite; kept as it was");
    return;
  }
  if (mass < kMinMass) {
    Log::Write("Rigidbody on \"" + gameObject().name + "\": mass " + std::to_string(mass) +
               " is too small; using " + std::to_string(kMinMass));
    mass = kMinMass;
  }
  mass_ = mass;
  if (proxy_ != 0) PhysicsWorld::Current().Rebuild(*this);
}

void Rigidbody::SetKinematic(bool kinematic) {
  if (kinematic_ == kinematic) return;
  kinematic_ = kinematic;
  if (kinematic) body_->setLinearVelocity(btVector3(0, 0, 0));
  if (proxy_ != 0) PhysicsWorld::Current().Rebuild(*this);
}

void Rigidbody::SetFreezeRotation(bool freeze) {
  freezeRotation_ = freeze;
  body_->setAngularFactor(freeze ? 0.0f : 1.0f);
  // The angular factor only scales later changes, so spin the body already has must be cleared
  // here.
  if (freeze) body_->setAngularVelocity(btVector3(0, 0, 0));
}

void Rigidbody::MovePosition(Vec3 position) {
  transform().SetPosition(position);
}

void Rigidbody::MoveRotation(Quat rotation) {
  transform().SetRotation(rotation);
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
  if (!Finite(force)) {
    Log::Write("Rigidbody on \"" + gameObject().name + "\": force is not finite; ignored");
    return;
  }
  if (kinematic_) return;
  const btVector3 f = ToBullet(force);
  switch (mode) {
    case ForceMode::Force:
      body_->applyCentralForce(f);
      break;
    case ForceMode::Acceleration:
      // Bullet divides force by mass, so 3 m/s² on 2 kg is applied as 6 N.
      body_->applyCentralForce(f * mass_);
      break;
    case ForceMode::Impulse:
      body_->applyCentralImpulse(f);
      break;
    case ForceMode::VelocityChange:
      body_->setLinearVelocity(body_->getLinearVelocity() + f);
      break;
  }
}

}  // namespace engine
