#include "game/runner/Perencamera.h"

#include "engine/core/StaticState.h"

namespace game {

engine::Handle<Perencamera> Perencamera::managerscen;
const int kStaticsKept = engine::StaticState::Keep(Perencamera::managerscen);

void Perencamera::Start() {
  managerscen = this;
}

}  // namespace game
