#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// A trigger that hides the hidden-coin objects ("hidecoin") that enter it.
class HidecoinEffct : public engine::Behaviour {
 public:
  void OnTriggerEnter(const engine::Collision& other) override;
};

}  // namespace game
