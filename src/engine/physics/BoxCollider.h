#pragma once
#include "engine/physics/Collider.h"

namespace engine {

/// A box of `size` (full edge lengths, metres, local axes) around `center`.
class BoxCollider final : public Collider {
 public:
  Vec3 size() const { return size_; }
  /// Negative lengths count as their absolute values.
  void SetSize(Vec3 size);

 private:
  std::unique_ptr<btCollisionShape> MakeShape(Vec3 scale) const override;

  Vec3 size_{1.0f};
};

}  // namespace engine
