/*
 * Lowers its object in fixed steps with growing speed, its destruction already scheduled at the
 * start.
 */
#include "game/scenes/mainlv/FallToGround.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

void FallToGround::Start() {
  engine::Destroy(gameObject(), lifetime);
}

void FallToGround::FixedUpdate() {
  engine::Vec3 at = transform().position();
  if (at.y <= groundY) return;
  speed_ += kGravity * engine::Time::fixedDeltaTime();
  // The clamp lands a long last step exactly on groundY, so the check above ends the fall.
  at.y = std::max(groundY, at.y - speed_ * engine::Time::fixedDeltaTime());
  transform().SetPosition(at);
}

}  // namespace game
