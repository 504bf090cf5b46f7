#pragma once
#include <string_view>

namespace engine {
class GameObject;
class Scene;
class Transform;
}  // namespace engine

namespace game {

/// Builds one character model named `name` ("nvchinh", "nvgirl", "nvgau") under the runner, its feet
/// on the ground below the runner's origin: the content kit's rig, posed by an animator on the
/// runner's controller. The one place a character's look is made. An unknown name builds the first
/// character's look under that name.
engine::GameObject& BuildCharacterModel(engine::Scene& scene, engine::Transform& runner,
                                        std::string_view name);

}  // namespace game
