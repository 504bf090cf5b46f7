/*
 * Each frame puts its object at the target's x and z, at one of two fixed heights picked by the
 * runner's own y.
 */
#include "game/runner/shader.h"

#include "engine/core/Transform.h"
#include "game/runner/Playermuving.h"

namespace game {

void shader::Update() {
  const Playermuving* runner = Playermuving::player.get();
  if (!runner || !playertaget) return;
  const engine::Vec3 at = playertaget->position();
  transform().SetPosition({at.x, runner->transform().position().y > 4 ? 3.0f : -0.15f, at.z});
}

}  // namespace game
