#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class Transform;
}

namespace game {

/// On power-up templates, enabled when the power-up enters the activation volume: spins its model
/// and removes the power-up as soon as no run is played.
class Intheitem : public engine::Behaviour {
 public:
  /// Degrees per second about the model's own z axis.
  static constexpr float kSpin = 50;

  void Start() override;
  void Update() override;

 private:
  /// The child "conitem".
  engine::Handle<engine::Transform> model_;
};

}  // namespace game
