#pragma once
#include <string_view>

namespace engine {
class Scene;
}

namespace game {

inline constexpr std::string_view kMainlvSceneName = "mainlv";

/// The play scene: the saved-data owner, the power-up flags, the run display's values, a ground
/// with three lanes, the runner with its body, capsule, "head", companion object and one model per
/// character, the touch and keyboard controls, and a camera that follows the runner.
void BuildMainlv(engine::Scene& scene);

}  // namespace game
