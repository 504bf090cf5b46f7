#pragma once
#include <string_view>

namespace engine {
class Scene;
}

namespace game {

inline constexpr std::string_view kMainMenuSceneName = "MainMenu";

/// The main menu: the characters standing in the yard, the coins and keys along the top, the play
/// button and the settings, rate and exit buttons, the mode panel, the reward panel, the question
/// before quitting, the loading screen of its first seconds and the first launch's intro.
void BuildMainMenuScene(engine::Scene& scene);

}  // namespace game
