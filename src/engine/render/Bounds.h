#pragma once
#include <limits>

#include "engine/core/Math.h"

namespace engine {

/// An axis-aligned box in metres. Empty until a point is added.
struct Bounds {
  Vec3 min{std::numeric_limits<float>::max()};
  Vec3 max{-std::numeric_limits<float>::max()};

  bool empty() const { return min.x > max.x; }
  Vec3 center() const { return (min + max) * 0.5f; }
  Vec3 extents() const { return (max - min) * 0.5f; }
  void Encapsulate(Vec3 p) {
    min = glm::min(min, p);
    max = glm::max(max, p);
  }
  /// The box around this one after `m` (a rotated box grows to hold its corners).
  Bounds Transformed(const Mat4& m) const {
    Bounds out;
    if (empty()) return out;
    const Vec3 c = Vec3(m * Vec4(center(), 1));
    const Vec3 e = extents();
    Vec3 r{0};
    for (int axis = 0; axis < 3; ++axis)
      r += glm::abs(Vec3(m[axis])) * e[axis];
    out.min = c - r;
    out.max = c + r;
    return out;
  }
};

}  // namespace engine
