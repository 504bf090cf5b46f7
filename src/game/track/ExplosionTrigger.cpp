/*
 * Reacts only to the runner, in a fixed order: the parts explode while their object is still
 * active, then it is hidden, and the sound comes from the shared sound player, not from the hidden
 * object.
 */
#include "game/track/ExplosionTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collision.h"
#include "game/content/MeshExplosion.h"
#include "game/ui/Soundmanager.h"

namespace game {

void ExplosionTrigger::OnCollisionEnter(const engine::Collision& other) {
  if (other.tag != "Player") return;
  for (MeshExplosion* part : gameObject().GetComponentsInChildren<MeshExplosion>())
    part->Explode();
  gameObject().SetActive(false);
  if (Soundmanager* sound = Soundmanager::soundmanager.get()) {
    sound->ObjDestroySound();
  } else {
    engine::Log::Write("ExplosionTrigger: no sound player for the destruction sound");
  }
}

}  // namespace game
