#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// An obstacle that takes itself away when something other than the runner, an untagged object or
/// the "die" and "dowleft" zones enters its trigger.
class OffHardles : public engine::Behaviour {
 public:
  void OnTriggerEnter(const engine::Collision& other) override;
};

}  // namespace game
