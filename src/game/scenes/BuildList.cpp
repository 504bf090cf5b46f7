/*
 * Pairs each scene name with the function that fills that scene; the splash entry has to stay
 * first, as the game starts there.
 */
#include "game/scenes/BuildList.h"

#include <string>

#include "game/scenes/ShowcaseScene.h"
#include "game/scenes/mainlv/MainlvScene.h"
#include "game/scenes/mainmenu/MainMenuScene.h"
#include "game/scenes/splash/SplashScene.h"

namespace game {

std::vector<engine::SceneEntry> BuildList() {
  return {
      {std::string(kSplashSceneName), BuildSplashScene},
      {std::string(kMainMenuSceneName), BuildMainMenuScene},
      {std::string(kMainlvSceneName), [](engine::Scene& scene) { BuildMainlv(scene); }},
      {"showcase", BuildShowcaseScene},
  };
}

}  // namespace game
