/*
 * Answers a collision tagged "Player" by placing the blast at its own position and rotation, then
 * hiding mainMissile; either may be unset and is then skipped.
 */
#include "game/track/Missile.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"

namespace game {

void Missile::OnCollisionEnter(const engine::Collision& other) {
  if (other.tag != "Player") return;
  if (blastParticles) engine::Instantiate(blastParticles, transform().position(), transform().rotation());
  if (mainMissile) mainMissile->SetActive(false);
}

}  // namespace game
