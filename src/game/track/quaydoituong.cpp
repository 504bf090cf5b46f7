/*
 * Turns the object by kSpin times the frame's time, so its pace does not depend on frame rate.
 */
#include "game/track/quaydoituong.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

void quaydoituong::Update() {
  transform().Rotate({0, kSpin * engine::Time::deltaTime(), 0}, engine::Space::World);
}

}  // namespace game
