/*
 * Moves its object to a spot behind the runner on every update, copying the runner's x and y.
 */
#include "game/scenes/mainlv/ChasePoint.h"

#include "engine/core/Transform.h"
#include "game/runner/folow.h"

namespace game {

void ChasePoint::Update() {
  if (!runner) return;
  const engine::Vec3 at = runner->position();
  transform().SetPosition({at.x, at.y, at.z - 20 - folow::distance - kBehind});
}

}  // namespace game
