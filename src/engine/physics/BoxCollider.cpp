#include "engine/physics/BoxCollider.h"

#include <btBulletCollisionCommon.h>

#include "engine/physics/BulletMath.h"

namespace engine {

namespace {
// Bullet needs some volume; a flat box is a millimetre thick.
constexpr float kMinHalfExtent = 0.0005f;
}  // namespace

void BoxCollider::SetSize(Vec3 size) {
  size_ = {CheckedLength(size.x, size_.x, "size x"), CheckedLength(size.y, size_.y, "size y"),
           CheckedLength(size.z, size_.z, "size z")};
  ShapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::MakeShape(Vec3 scale) const {
  return std::make_unique<btBoxShape>(ToBullet(glm::max(size_ * scale * 0.5f, Vec3(kMinHalfExtent))));
}

}  // namespace engine
