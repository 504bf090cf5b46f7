#include "game/ui/UImanager.h"

#include "engine/core/StaticState.h"

namespace game {

engine::Handle<UImanager> UImanager::uimanager;
int UImanager::distanceValue = 0;
int UImanager::coin = 0;
bool UImanager::getvan = false;
const int kStaticsKept = engine::StaticState::Keep(UImanager::uimanager, UImanager::distanceValue,
                                                   UImanager::coin, UImanager::getvan);

void UImanager::Start() {
  uimanager = this;
  distanceValue = 0;
  coin = 0;
  getvan = true;
}

}  // namespace game
