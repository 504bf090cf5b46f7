#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// A trigger that throws the runner up: whatever enters it (neither a coin nor something tagged
/// like this object) during a run gives the runner an upward speed of 5 and the world a gravity of
/// 15 downwards.
class Onhaveitemgiay : public engine::Behaviour {
 public:
  static constexpr float kUpSpeed = 5;
  static constexpr float kGravity = -15;

  void OnTriggerEnter(const engine::Collision& other) override;
};

}  // namespace game
