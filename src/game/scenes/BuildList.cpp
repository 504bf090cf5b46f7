#include "game/scenes/BuildList.h"

#include <string>

#include "game/scenes/MainlvScene.h"

namespace game {

std::vector<engine::SceneEntry> BuildList() {
  return {
      {std::string(kMainlvSceneName), BuildMainlv},
  };
}

}  // namespace game
