#include "game/scenes/BuildList.h"

#include "game/scenes/ShowcaseScene.h"

namespace game {

std::vector<engine::SceneEntry> BuildList() {
  return {
      // Holds the first slot until the game's own scenes exist.
      {"empty", [](engine::Scene&) {}},
      {"showcase", BuildShowcaseScene},
  };
}

}  // namespace game
