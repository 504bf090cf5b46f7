/*
 * Adds the same turn every frame while isplay holds and otherwise leaves the object as it stands.
 */
#include "game/track/Rotater.h"

#include "engine/core/Transform.h"
#include "game/runner/Playermuving.h"

namespace game {

void Rotater::Update() {
  if (Playermuving::isplay) transform().Rotate({x, y, z});
}

}  // namespace game
