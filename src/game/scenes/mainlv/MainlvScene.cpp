/*
 * Assembles the play scene by running the builders in dependency order: the track and the runner
 * come early because the references they return are passed to later builders that add to them.
 */
#include "game/scenes/mainlv/MainlvScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/scenes/mainlv/MainlvBuilders.h"
#include "game/track/Makesupway.h"
#include "game/track/Manageritem.h"
#include "game/ui/managerdata.h"

namespace game {

void BuildMainlv(engine::Scene& scene, const MainlvOptions& options) {
  scene.CreateObject("managerdata").AddComponent<managerdata>();
  scene.CreateObject("Manageritem").AddComponent<Manageritem>();
  mainlv::BuildSoundmanager(scene);
  Makesupway& track = mainlv::BuildTrackPool(scene);
  Playermuving& runner = mainlv::BuildRunner(scene);
  mainlv::BuildRunnerEquipment(scene, runner);
  mainlv::BuildChaser(scene, runner);

  mainlv::BuildVolumes(scene, runner);
  // An empty yard skips both calls, so the hurdle groups that the obstacle builder fills and the
  // runner's coin burst are not set here either.
  if (!options.emptyYard) {
    mainlv::BuildObstacleTemplates(scene, track);
    mainlv::BuildPickupTemplates(track, runner);
  }
  inthepanelpause& pauser = mainlv::BuildControls(scene);
  mainlv::BuildCamera(scene, runner);
  const mainlv::LevelScreens levels = mainlv::BuildInterface(scene, runner, pauser);
  mainlv::BuildLevels(scene, runner, levels);
}

}  // namespace game
