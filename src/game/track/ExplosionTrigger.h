#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// An obstacle that bursts when the runner hits it: every MeshExplosion on the object and its
/// children explodes, the object is hidden and the sound player plays its destruction sound.
class ExplosionTrigger : public engine::Behaviour {
 public:
  void OnCollisionEnter(const engine::Collision& other) override;
};

}  // namespace game
