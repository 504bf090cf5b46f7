#pragma once
#include "engine/core/Math.h"

namespace engine {

/// World-wide physics settings of the running runtime.
class Physics {
 public:
  /// Acceleration of every body that uses gravity, in m/s²; (0, -9.81, 0) when a runtime starts.
  static Vec3 gravity();
  /// Applies from the next step on; bodies that do not use gravity stay unaffected.
  static void SetGravity(Vec3 gravity);
};

}  // namespace engine
