#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// Developer stand-in for the run display's tap-to-start: Return starts a run at once, at the speed
/// the camera rig's start ramp ends on.
class DevRunStart : public engine::Behaviour {
 public:
  static constexpr float kRunSpeed = 16;

  void Update() override;
};

}  // namespace game
