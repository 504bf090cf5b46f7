/*
 * While a run is played, copies the target's y and z and keeps its own x.
 */
#include "game/runner/checkposisonplayer.h"

#include "engine/core/Transform.h"
#include "game/runner/Playermuving.h"

namespace game {

void checkposisonplayer::Update() {
  if (!Playermuving::isplay || !taget) return;
  const engine::Vec3 at = taget->position();
  transform().SetPosition({transform().position().x, at.y, at.z});
}

}  // namespace game
