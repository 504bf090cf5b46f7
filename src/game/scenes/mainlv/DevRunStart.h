#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}

namespace game {

/// Developer stand-in for the run display's tap-to-start: Return starts a run at once, at the speed
/// the camera rig's start ramp ends on.
class DevRunStart : public engine::Behaviour {
 public:
  static constexpr float kRunSpeed = 16;

  /// The on-screen hint that says how to start; hidden once a run starts.
  engine::Handle<engine::GameObject> hint;

  void Update() override;
};

}  // namespace game
