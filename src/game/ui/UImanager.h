#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace game {

/// The play scene's interface controller. Its run-wide values are static because the runner, the
/// input and the power-ups write them without holding the interface.
class UImanager : public engine::Behaviour {
 public:
  /// The single instance; set before its first frame.
  static engine::Handle<UImanager> uimanager;
  /// Score of the current run. Written only by the runner; 0 at scene start.
  static int distanceValue;
  /// Coins collected in the current run; 0 at scene start.
  static int coin;
  /// The player may mount a hoverboard by double tap; true from scene start.
  static bool getvan;

  void Start() override;
};

}  // namespace game
