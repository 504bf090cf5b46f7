#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// A blast effect that plays its own sound when it appears (see PlayEffectSound).
class DestroyParticles1 : public engine::Behaviour {
 public:
  void Start() override;
};

}  // namespace game
