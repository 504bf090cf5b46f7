#pragma once
// The play scene's builders, one per group of objects; MainlvScene.cpp wires them together.

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace game {
class Playermuving;
struct MainlvOptions;
}  // namespace game

namespace game::mainlv {

/// The ground under the track and the three lane markers.
void BuildGround(engine::Scene& scene);
/// The runner: body, capsule, "head", companion object and one model per character.
Playermuving& BuildRunner(engine::Scene& scene);
/// The touch and keyboard controls, and the developer's run start with its on-screen hint.
void BuildControls(engine::Scene& scene);
/// Light, sky and the camera that follows `runner`.
void BuildCamera(engine::Scene& scene, Playermuving& runner);

}  // namespace game::mainlv
