#pragma once
#include <string_view>

namespace engine {
class Scene;
}

namespace game {

inline constexpr std::string_view kMainlvSceneName = "mainlv";

/// What the play scene holds beyond the runner and its controls.
struct MainlvOptions {
  /// No obstacle groups, no obstacles in the track blocks, no coins and no power-ups: the track
  /// still recycles under the runner. For tests that are about the runner alone.
  bool emptyYard = false;
};

/// The play scene: the saved-data owner, the power-up flags, the endless track with its obstacles and
/// pickups, the runner with its body, capsule, "head", companion object and one model per character,
/// the touch and keyboard controls, a camera that follows the runner, and the run display with its
/// panels from the loading bar to the results.
void BuildMainlv(engine::Scene& scene, const MainlvOptions& options = {});

}  // namespace game
