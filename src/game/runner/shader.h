#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class Transform;
}

namespace game {

/// Keeps a marker object under the runner, or up at roof height while the runner is high.
class shader : public engine::Behaviour {
 public:
  engine::Handle<engine::Transform> playertaget;

  void Update() override;
};

}  // namespace game
