/*
 * Turns a capsule's radius and total height into a Bullet shape, and marks the old shape stale
 * when either changes.
 */
#include "engine/physics/CapsuleCollider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

namespace engine {

namespace {
constexpr float kMinRadius = 0.0005f;
}  // namespace

void CapsuleCollider::SetRadius(float radius) {
  radius_ = CheckedLength(radius, radius_, "radius");
  ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
  height_ = CheckedLength(height, height_, "height");
  ShapeChanged();
}

std::unique_ptr<btCollisionShape> CapsuleCollider::MakeShape(Vec3 scale) const {
  // With scale (2, 1, 3) a radius of 0.5 becomes 1.5; the height of 2 then leaves max(2 - 3, 0) =
  // 0.
  const float radius = std::max(radius_ * std::max(scale.x, scale.z), kMinRadius);
  // Bullet's height is the cylinder between the caps.
  const float cylinder = std::max(height_ * scale.y - 2.0f * radius, 0.0f);
  return std::make_unique<btCapsuleShape>(radius, cylinder);
}

}  // namespace engine
