#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace game {

/// Turns its object at a steady rate in scaled time (coins and power-ups on display).
class Spinner final : public engine::Behaviour {
 public:
  /// Degrees per second about the object's own axes.
  engine::Vec3 degreesPerSecond{0, 150, 0};
  void Update() override;
};

}  // namespace game
