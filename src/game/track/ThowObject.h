#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Prefab.h"

namespace engine {
class GameObject;
}

namespace game {

/// The object the runner throws at the monster at the end of a monster level: it flies along z to
/// the monster and, on reaching it, blasts, takes the monster with it and ends the level.
class ThowObject : public engine::Behaviour {
 public:
  /// Units per physics step towards the monster.
  static constexpr float kStep = 0.2f;
  /// The monster and the thrown object vanish this long after the hit.
  static constexpr float kVanishDelay = 0.5f;

  /// The monster (the object tagged "monster"), found before the first frame.
  engine::Handle<engine::GameObject> monster;
  /// The blast shown where the hit lands.
  engine::Prefab blastParticle;

  void Start() override;
  void FixedUpdate() override;
  void OnTriggerEnter(const engine::Collision& other) override;

 private:
  /// One hit ends the level once, however many of the monster's colliders are touched.
  bool hit_ = false;
};

}  // namespace game
