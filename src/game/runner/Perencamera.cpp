#include "game/runner/Perencamera.h"

#include "engine/core/StaticState.h"

namespace game {

SWITCHYARD_STATIC(engine::Handle<Perencamera>, Perencamera::managerscen);

void Perencamera::Start() {
  managerscen = this;
}

}  // namespace game
