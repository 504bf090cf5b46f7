/*
 * Scales the turn by frame time, so speed ignores the frame rate.
 */
#include "game/content/Spinner.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

void Spinner::Update() {
  transform().Rotate(degreesPerSecond * engine::Time::deltaTime());
}

}  // namespace game
