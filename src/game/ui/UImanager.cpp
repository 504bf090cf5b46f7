#include "game/ui/UImanager.h"

#include "engine/core/StaticState.h"

namespace game {

SWITCHYARD_STATIC(engine::Handle<UImanager>, UImanager::uimanager);
SWITCHYARD_STATIC(int, UImanager::distanceValue, 0);
SWITCHYARD_STATIC(int, UImanager::coin, 0);
SWITCHYARD_STATIC(bool, UImanager::getvan, false);

void UImanager::Start() {
  uimanager = this;
  distanceValue = 0;
  coin = 0;
  getvan = true;
}

}  // namespace game
