#pragma once
#include "engine/physics/Collider.h"

namespace engine {

/// A sphere of `radius` metres around `center`; scales with the largest axis of its object.
class SphereCollider final : public Collider {
 public:
  float radius() const { return radius_; }
  /// A negative radius counts as its absolute value.
  void SetRadius(float radius);

 private:
  std::unique_ptr<btCollisionShape> MakeShape(Vec3 scale) const override;

  float radius_ = 0.5f;
};

}  // namespace engine
