#include "game/ui/inthepanelpause.h"

#include "engine/core/StaticState.h"

namespace game {

SWITCHYARD_STATIC(engine::Handle<inthepanelpause>, inthepanelpause::pauses);
SWITCHYARD_STATIC(float, inthepanelpause::datatime, 1);
SWITCHYARD_STATIC(bool, inthepanelpause::ispause, false);
SWITCHYARD_STATIC(bool, inthepanelpause::fixFlylong, false);

void inthepanelpause::Start() {
  pauses = this;
}

}  // namespace game
