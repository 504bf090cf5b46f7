#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// A trigger that hides every obstacle entering it (a level's finish clears the way); the runner,
/// the monster, the level's end markers and untagged objects pass.
class ClearObstacles : public engine::Behaviour {
 public:
  void OnTriggerEnter(const engine::Collision& other) override;
};

}  // namespace game
