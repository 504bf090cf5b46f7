#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// The finish gate of a distance level, a trigger placed ahead of the runner once the level's target
/// is reached. The runner entering it completes the level and the gate goes; obstacles and trains
/// that reach it first vanish, so that nothing stands in the runner's way through it.
class EndPoint : public engine::Behaviour {
 public:
  void OnTriggerEnter(const engine::Collision& other) override;
};

}  // namespace game
