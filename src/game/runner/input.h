#pragma once
#include "engine/core/Behaviour.h"
#include "engine/routine/Routine.h"

namespace game {

/// Recognises a double tap and turns it into mounting a stored hoverboard: two presses at most 0.2 s
/// apart, while a run is played, no hoverboard or short jetpack is active, the runner is below y 11
/// and past z -2, and the interface allows it (UImanager::getvan). On desktop Space is the double tap.
class input : public engine::Behaviour {
 public:
  /// Scaled seconds accumulated while playing without a hoverboard.
  float delaytimerforitemvan = 0;
  /// A first tap was seen (1).
  int alow = 0;
  /// A release was seen (1).
  int alow1 = 0;
  /// delaytimerforitemvan at the first tap and at the second.
  float lasttimer = 0;
  float secontme = 0;

  void Start() override;
  void Update() override;

  /// The double-tap test of one frame.
  void getinputitemvan();
  /// Mounts the board through the runner.
  engine::Routine inthevanite();
  /// Forgets the taps 1 s after a second tap.
  engine::Routine delayclicagain();
};

}  // namespace game
