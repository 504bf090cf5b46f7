#pragma once
// The play scene's builders, one per group of objects; MainlvScene.cpp wires them together.
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class Scene;
class Text;
}  // namespace engine

namespace game {
class Makesupway;
class Playermuving;
class inthepanelpause;
struct MainlvOptions;
}  // namespace game

namespace game::mainlv {

/// The track's fixed pool (start area, blocks, the pieces' template, the tutorial scenery) and the
/// generator that lays it.
Makesupway& BuildTrackPool(engine::Scene& scene);
/// The obstacle templates of the catalogue, and the groups the scene fills itself.
void BuildObstacleTemplates(engine::Scene& scene, Makesupway& track);
/// The coin and power-up templates, and the runner's coin-pickup burst.
void BuildPickupTemplates(Makesupway& track, Playermuving& runner);
/// The runner: body, capsule, "head", companion object and one model per character.
Playermuving& BuildRunner(engine::Scene& scene);
/// What the runner wears for its power-ups.
void BuildRunnerEquipment(engine::Scene& scene, Playermuving& runner);
/// The chaser behind the runner.
void BuildChaser(engine::Scene& scene, Playermuving& runner);
/// The sound player with its sources.
void BuildSoundmanager(engine::Scene& scene);
/// The volumes travelling with the runner that wake what lies ahead and clear what was passed.
void BuildVolumes(engine::Scene& scene, Playermuving& runner);
/// The touch and keyboard controls, and the pause controller with them.
inthepanelpause& BuildControls(engine::Scene& scene);
/// Light, sky, the camera rig and the camera that follow `runner`.
void BuildCamera(engine::Scene& scene, Playermuving& runner);
/// The parts of the interface that the campaign's level controllers write to.
struct LevelScreens {
  engine::Handle<engine::Text> instructionText;
  engine::Handle<engine::GameObject> banner;
  engine::Handle<engine::Text> bannerText;
};
/// The interface controller and its canvas with every panel of the run display (after the runner,
/// the controls and the camera, which it refers to).
LevelScreens BuildInterface(engine::Scene& scene, Playermuving& runner, inthepanelpause& pauser);
/// The level director with the three level controllers, the distance levels' actors and the level's
/// chaser figure (after the interface, whose screens the controllers fill).
void BuildLevels(engine::Scene& scene, Playermuving& runner, const LevelScreens& screens);

}  // namespace game::mainlv
