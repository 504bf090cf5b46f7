/*
 * Passes a collider's activation and edits on to the current PhysicsWorld, which keeps a record of
 * it under proxy_. While proxy_ is 0 there is no record to update, so an edit changes only the
 * fields, and the next Join reads them.
 */
#include "engine/physics/Collider.h"

#include <btBulletCollisionCommon.h>

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Collider::Collider() = default;

Collider::~Collider() {
  // A collider that never entered a world needs none running here, as Current() checks for one.
  if (proxy_ != 0) PhysicsWorld::Current().Forget(*this);
}

void Collider::OnEnable() {
  PhysicsWorld::Current().Join(*this);
}

void Collider::OnDisable() {
  PhysicsWorld::Current().Leave(*this);
}

void Collider::SetTrigger(bool trigger) {
  if (trigger_ == trigger) return;
  trigger_ = trigger;
  if (proxy_ != 0) PhysicsWorld::Current().Rejoin(*this);
}

void Collider::SetCenter(Vec3 center) {
  if (!std::isfinite(center.x) || !std::isfinite(center.y) || !std::isfinite(center.z)) {
    Log::Write("Collider on \"" + gameObject().name + "\": centre is not finite; kept as it was");
    return;
  }
  center_ = center;
  ShapeChanged();
}

void Collider::ShapeChanged() {
  // Set before Rejoin, because Join rebuilds the shape only when it is stale or missing or the
  // scale differs.
  shapeStale_ = true;
  if (proxy_ != 0) PhysicsWorld::Current().Rejoin(*this);
}

float Collider::CheckedLength(float value, float fallback, std::string_view what) const {
  if (!std::isfinite(value)) {
    Log::Write("Collider on \"" + gameObject().name + "\": " + std::string(what) + " is not finite; using " +
               std::to_string(fallback));
    return fallback;
  }
  if (value < 0) {
    Log::Write("Collider on \"" + gameObject().name + "\": negative " + std::string(what) +
               " taken as its absolute value");
    return -value;
  }
  return value;
}

}  // namespace engine
