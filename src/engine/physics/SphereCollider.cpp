/*
 * Stores a sphere's radius and builds its Bullet shape at the object's scale.
 */
#include "engine/physics/SphereCollider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

namespace engine {

namespace {
constexpr float kMinRadius = 0.0005f;
}  // namespace

void SphereCollider::SetRadius(float radius) {
  radius_ = CheckedLength(radius, radius_, "radius");
  ShapeChanged();
}

std::unique_ptr<btCollisionShape> SphereCollider::MakeShape(Vec3 scale) const {
  const float largest = std::max({scale.x, scale.y, scale.z});
  // Radius 0.5 at scale (1, 2, 3) gives 1.5; a zero scale gives kMinRadius.
  return std::make_unique<btSphereShape>(std::max(radius_ * largest, kMinRadius));
}

}  // namespace engine
