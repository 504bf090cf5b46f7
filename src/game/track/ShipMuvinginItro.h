#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// A background train of the intro and menus: drives along its own z axis and, once its world x
/// reaches 10, jumps 100 units back along x to drive past again.
class ShipMuvinginItro : public engine::Behaviour {
 public:
  static constexpr float kWrapX = 10;
  static constexpr float kWrapBack = 100;

  /// Units per second along the object's own z; set from the object's name when it starts.
  float speed = 10;

  void Start() override;
  void Update() override;
};

}  // namespace game
