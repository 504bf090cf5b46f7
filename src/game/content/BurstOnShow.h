#pragma once
#include "engine/core/Behaviour.h"
#include "engine/routine/Routine.h"

namespace game {

/// On an effect object with a particle system: every time the object is shown it bursts `count`
/// particles and hides itself again `seconds` later, ready to be shown somewhere else.
class BurstOnShow : public engine::Behaviour {
 public:
  int count = 8;
  float seconds = 0.3f;

  void OnEnable() override;

 private:
  engine::Routine HideLater();
};

}  // namespace game
