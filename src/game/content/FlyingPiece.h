#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace game {

/// One piece of an exploded model: flies under gravity, tumbles, shrinks over the last third of its
/// life and destroys its object when its life is over.
class FlyingPiece : public engine::Behaviour {
 public:
  static constexpr float kGravity = 9.81f;

  /// Shortest life a piece gets, seconds.
  static constexpr float kMinLifetime = 0.05f;

  /// `velocity` in metres per second, `spin` in degrees per second about the world axes,
  /// `lifetime` in seconds (at least kMinLifetime).
  FlyingPiece(engine::Vec3 velocity, engine::Vec3 spin, float lifetime)
      : velocity_(velocity), spin_(spin), lifetime_(lifetime > kMinLifetime ? lifetime : kMinLifetime) {}

  void Start() override;
  void Update() override;

 private:
  engine::Vec3 velocity_;
  engine::Vec3 spin_;
  float lifetime_;
  float age_ = 0;
  engine::Vec3 scale_{1.0f};
};

}  // namespace game
