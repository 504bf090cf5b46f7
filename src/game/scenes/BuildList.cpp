#include "game/scenes/BuildList.h"

#include <string>

#include "game/scenes/ShowcaseScene.h"
#include "game/scenes/mainlv/MainlvScene.h"

namespace game {

std::vector<engine::SceneEntry> BuildList() {
  return {
      {std::string(kMainlvSceneName), [](engine::Scene& scene) { BuildMainlv(scene); }},
      {"showcase", BuildShowcaseScene},
  };
}

}  // namespace game
