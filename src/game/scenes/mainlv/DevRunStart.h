#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}

namespace game {

/// Developer stand-in for the run display's tap-to-start: Return, or a tap on the start hint (a
/// phone has no keys), begins the opening of a run at once: the runner turns to the camera at the
/// opening pace and the camera rig's opening plays, at whose end play starts and the pace ramps up.
class DevRunStart : public engine::Behaviour {
 public:
  /// The pace of the opening, before the camera rig's ramp.
  static constexpr float kOpeningSpeed = 5;

  /// The on-screen hint that says how to start; hidden once a run starts.
  engine::Handle<engine::GameObject> hint;

  void Update() override;
  /// Starts the run unless one is played already.
  void StartRun();
};

}  // namespace game
