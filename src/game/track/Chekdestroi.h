#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"

namespace engine {
class Transform;
}

namespace game {

/// On coin templates, enabled when the coin enters the activation volume near the runner: ends a
/// jetpack flight when the last coin of its trail falls behind the runner, and pulls coins towards
/// the runner while the coin magnet is active.
class Chekdestroi : public engine::Behaviour {
 public:
  /// Reach of the magnet: a coin at most this far ahead of the runner (z) ...
  static constexpr float kMagnetAhead = 7;
  /// ... and closer than this (3-D distance) is pulled.
  static constexpr float kMagnetRange = 9;
  /// Pull speed while the magnet is active, units per second (twice that along z).
  static constexpr float kMagnetSpeed = 10;
  /// Per-frame growth of the pull during a long jetpack flight.
  static constexpr float kLongFlightGrowth = 1.3f;
  /// Far beyond any pull that matters (a coin in reach arrives within one frame).
  static constexpr float kMaxPull = 10000;

  /// Pull speed, units per second; the scene sets its start value.
  float speed = kMagnetSpeed;
  /// The child "Coincon", which turns at 150° per second once a random start delay is over.
  engine::Handle<engine::Transform> rotaychidcoi;

  void Start() override;
  void Update() override;

 private:
  engine::Routine StartSpinning();
  /// Moves the coin towards `target`: 2 × speed × dt along z, speed × dt along x and y, never past it.
  void Pull(engine::Vec3 target, float dt);

  bool spinning_ = false;
};

}  // namespace game
