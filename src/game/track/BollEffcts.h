#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// A growing, tumbling blast ball that is gone 1 s after it appears.
class BollEffcts : public engine::Behaviour {
 public:
  static constexpr float kLifetime = 1;
  /// Degrees about each axis per frame.
  static constexpr float kTumble = 5;

  /// Growth of the scale on each axis, per second.
  float speed = 5;

  void Awake() override;
  void Update() override;
};

}  // namespace game
