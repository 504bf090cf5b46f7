/*
 * Slides the object towards its resting point a little each frame and stops once within 1 unit;
 * with no resting point set it stays still.
 */
#include "game/ui/NewHighscore.h"

#include <glm/geometric.hpp>

#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

SWITCHYARD_STATIC(engine::Handle<NewHighscore>, NewHighscore::newhigh);

void NewHighscore::Start() {
  newhigh = this;
}

void NewHighscore::Update() {
  const engine::Transform* rest = getnewPosition.get();
  if (!rest || glm::distance(transform().position(), rest->position()) <= 1) return;
  transform().Translate({0, 0, -engine::Time::deltaTime()});
}

void NewHighscore::backtotranform() {
  // At 1 unit per second, this gives about 0.6 seconds of sliding.
  transform().Translate({0, 0, 0.6f});
}

}  // namespace game
