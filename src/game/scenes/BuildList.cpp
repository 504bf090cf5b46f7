#include "game/scenes/BuildList.h"

#include <string>

#include "game/scenes/MainlvScene.h"
#include "game/scenes/ShowcaseScene.h"

namespace game {

std::vector<engine::SceneEntry> BuildList() {
  return {
      {std::string(kMainlvSceneName), BuildMainlv},
      {"showcase", BuildShowcaseScene},
  };
}

}  // namespace game
