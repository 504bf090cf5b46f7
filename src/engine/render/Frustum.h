#pragma once
#include <array>

#include "engine/core/Math.h"
#include "engine/render/Bounds.h"

namespace engine {

/// The six planes of a view volume, from a world-to-clip matrix in GL's conventions.
class Frustum {
 public:
  explicit Frustum(const Mat4& worldToClip);

  /// False only when the box lies wholly outside one plane (a box near a corner may pass).
  bool Intersects(const Bounds& box) const;

 private:
  std::array<Vec4, 6> planes_;  // xyz inward normal, w offset
};

}  // namespace engine
