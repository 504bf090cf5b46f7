#pragma once
#include <string_view>

namespace engine {
class Scene;
}

namespace game {

inline constexpr std::string_view kSplashSceneName = "splash";

/// The first scene: the game's name over a train running along the rails, then the main menu.
void BuildSplashScene(engine::Scene& scene);

}  // namespace game
