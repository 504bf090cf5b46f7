#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace game {

/// The pause controller of the play scene: pausing and resuming a run.
class inthepanelpause : public engine::Behaviour {
 public:
  /// The single instance; set before its first frame.
  static engine::Handle<inthepanelpause> pauses;
  /// The time scale saved when pausing.
  static float datatime;
  /// The settings panel was opened from the pause panel.
  static bool ispause;
  /// The chaser holds on for 3 s more while it is set; nothing sets it.
  static bool fixFlylong;

  void Start() override;
};

}  // namespace game
