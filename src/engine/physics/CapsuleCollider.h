#pragma once
#include "engine/physics/Collider.h"

namespace engine {

/// A capsule along the local y axis around `center`: `height` is the total height, caps included;
/// when it is less than twice the radius the capsule is a sphere. The radius scales with the larger
/// of the object's x and z scale, the height with its y scale.
class CapsuleCollider final : public Collider {
 public:
  float radius() const { return radius_; }
  /// A negative radius counts as its absolute value.
  void SetRadius(float radius);
  float height() const { return height_; }
  /// Total height in metres; a negative height counts as its absolute value.
  void SetHeight(float height);

 private:
  std::unique_ptr<btCollisionShape> MakeShape(Vec3 scale) const override;

  float radius_ = 0.5f;
  float height_ = 2.0f;
};

}  // namespace engine
