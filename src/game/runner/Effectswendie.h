#pragma once
#include "engine/core/Behaviour.h"
#include "engine/routine/Routine.h"

namespace game {

/// On a short-lived effect (a pickup burst): removes its object 0.5 s after it starts.
class Effectswendie : public engine::Behaviour {
 public:
  void Start() override;

 private:
  engine::Routine Remove();
};

}  // namespace game
