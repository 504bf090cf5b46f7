/*
 * Start finds the monster, FixedUpdate moves this object towards it, and the first touch of
 * something tagged "monster" sets off the blast, the delayed removal of both and the runner's
 * EndMonsterLevel.
 */
#include "game/track/ThowObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"
#include "game/runner/Playermuving.h"

namespace game {

void ThowObject::Start() {
  // The monster level's monster is the scene's object tagged "monster".
  monster = engine::Scene::Current().FindWithTag("monster");
  if (!monster) engine::Log::Write("ThowObject: no monster in the scene to fly at");
}

void ThowObject::FixedUpdate() {
  if (!monster) return;
  const engine::Vec3 at = transform().position();
  // Takes only z from the monster and keeps its own x and y, so the flight stays straight even if
  // the monster stands to one side.
  const engine::Vec3 target{at.x, at.y, monster->transform().position().z};
  transform().SetPosition(engine::MoveTowards(at, target, kStep));
}

void ThowObject::OnTriggerEnter(const engine::Collision& other) {
  if (other.tag != "monster" || hit_) return;
  // Both objects live on for half a second after the hit, so the mark is set first to turn away
  // further contacts in that time.
  hit_ = true;
  if (blastParticle) {
    // The blast takes the prefab's own rotation, not that of the thrown object.
    engine::Instantiate(blastParticle, transform().position(), blastParticle.rotation);
  }
  engine::Destroy(monster.get(), kVanishDelay);
  engine::Destroy(gameObject(), kVanishDelay);
  if (Playermuving* runner = Playermuving::player.get()) {
    runner->EndMonsterLevel();
  } else {
    engine::Log::Write("ThowObject: no runner to end the monster level");
  }
}

}  // namespace game
