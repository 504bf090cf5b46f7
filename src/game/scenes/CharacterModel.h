#pragma once
#include <memory>
#include <string_view>

namespace engine {
class AnimatorController;
class GameObject;
class Scene;
class Transform;
}  // namespace engine

namespace game {

/// The animation parameters the runner sets on its model: the flags of the run, jump, roll and lane
/// changes, and "van" for the hoverboard. One looping "run" state until the rig brings its own.
std::shared_ptr<const engine::AnimatorController> RunnerController();

/// Builds one character model named `name` ("nvchinh", "nvgirl", "nvgau") under the runner, its feet
/// one unit below the runner's origin, with an animator on the runner's controller. The one place a
/// character's look is made: the content kit's rig replaces the bare object here.
engine::GameObject& BuildCharacterModel(engine::Scene& scene, engine::Transform& runner,
                                        std::string_view name);

}  // namespace game
