#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Prefab.h"

namespace engine {
class GameObject;
}

namespace game {

/// A missile of the monster levels: blasts and disappears when it hits the runner.
class Missile : public engine::Behaviour {
 public:
  engine::Prefab blastParticles;
  /// The missile's model, hidden by the hit.
  engine::Handle<engine::GameObject> mainMissile;

  void OnCollisionEnter(const engine::Collision& other) override;
};

}  // namespace game
