#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// Turns its object about the vertical axis, always.
class quaydoituong : public engine::Behaviour {
 public:
  /// Degrees per second.
  static constexpr float kSpin = 50;

  void Update() override;
};

}  // namespace game
