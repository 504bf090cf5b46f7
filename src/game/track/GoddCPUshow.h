#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// A second volume travelling with the runner: power-ups that enter it show their models (their
/// children), and those that leave it are destroyed (double coins excepted).
class GoddCPUshow : public engine::Behaviour {
 public:
  void OnTriggerEnter(const engine::Collision& other) override;
  void OnTriggerExit(const engine::Collision& other) override;
};

}  // namespace game
