/*
 * Places its object and then aims it from that new position, once the frame's Update calls have
 * run.
 */
#include "game/scenes/mainlv/FollowCamera.h"

#include "engine/core/Transform.h"

namespace game {

void FollowCamera::LateUpdate() {
  if (!target) return;
  const engine::Vec3 at = target->position();
  transform().SetPosition({at.x + offset.x, offset.y, at.z + offset.z});
  transform().LookAt({at.x + lookAhead.x, lookAhead.y, at.z + lookAhead.z});
}

}  // namespace game
