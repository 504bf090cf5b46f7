/*
 * Eases height and sideways position toward the followed object, clamps the height to -1..7 and
 * copies z without smoothing. Without a followed object it stays put.
 */
#include "game/runner/TagetLockAT.h"

#include <algorithm>

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

void TagetLockAT::Update() {
  const engine::Transform* followed = TAGETPLAYER.get();
  if (!followed) return;
  const engine::Vec3 to = followed->position();
  const engine::Vec3 at = transform().position();
  const float dt = engine::Time::deltaTime();
  // Rate 2 and a 0.02 s frame close 4% of the gap.
  const float y = engine::Lerp(at.y, to.y + height, heightDamping * dt);
  const float x = engine::Lerp(at.x, to.x + height1, heightDamping1 * dt);
  transform().SetPosition({x, std::clamp(y, -1.0f, 7.0f), to.z});
}

}  // namespace game
