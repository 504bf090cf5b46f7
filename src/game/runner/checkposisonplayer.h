#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class Transform;
}

namespace game {

/// A tracking object that follows the runner's height and forward position but not its lane.
class checkposisonplayer : public engine::Behaviour {
 public:
  engine::Handle<engine::Transform> taget;

  void Update() override;
};

}  // namespace game
