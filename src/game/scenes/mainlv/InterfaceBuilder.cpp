// The play scene's interface: the interface controller with its references to the runner and the
// camera, and the canvas with every panel, built in drawing order (the in-run display lowest, the
// loading screen on top).
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/content/RunnerAnimator.h"
#include "game/runner/Camerafolow.h"
#include "game/runner/Perencamera.h"
#include "game/runner/Playermuving.h"
#include "game/runner/SwipeControls.h"
#include "game/scenes/UiBuilders.h"
#include "game/scenes/mainlv/MainlvBuilders.h"
#include "game/scenes/mainlv/panels/Panels.h"
#include "game/ui/UImanager.h"
#include "game/ui/inthepanelpause.h"

namespace game::mainlv {

// The camera rig, the follow camera and the swipe controls are looked up by type here, once, so
// they must be in the scene before this runs. The returned screens are the parts that BuildLevels
// passes on to the distance levels' controller.
LevelScreens BuildInterface(engine::Scene& scene, Playermuving& runner, inthepanelpause& pauser) {
  UImanager& ui = scene.CreateObject("UImanager").AddComponent<UImanager>();
  if (auto* rig = scene.FindObjectOfType<Perencamera>()) ui.camerafolow = &rig->gameObject();
  ui.playerRigidbody = runner.GetComponent<engine::Rigidbody>();
  ui.MainplayerAnimator = RunnerAnimatorController();
  pauser.swipe = scene.FindObjectOfType<SwipeControls>();

  engine::Transform& canvas = ui::PortraitCanvas(scene).transform();
  // All panels share this one canvas, so moving a call changes which panel covers which.
  BuildRunDisplay(scene, canvas, ui, pauser);
  BuildTapToStart(scene, canvas, ui);
  BuildLevelMap(scene, canvas, ui);
  LevelScreens levels;
  levels.instructionText = BuildInstructionPanel(scene, canvas, ui);
  BuildPausePanel(scene, canvas, ui, pauser);
  BuildCountdown(scene, canvas, pauser);
  BuildStartScreen(scene, canvas, ui, pauser);
  BuildSaveMePanel(scene, canvas, ui);
  BuildNotEnoughKeysPanel(scene, canvas, ui);
  BuildResultsPanel(scene, canvas, ui);
  // This panel also needs the camera's transform; in a scene without a Camerafolow it is left out
  // and the rest of the interface is still built.
  if (auto* camera = scene.FindObjectOfType<Camerafolow>()) {
    BuildNewHighScorePanel(scene, canvas, ui, camera->transform());
  }
  BuildBoxPanel(scene, canvas, ui);
  // The banner takes neither the interface controller nor the pauser: the distance levels'
  // controller receives it through the returned screens.
  const LevelCompleteBanner banner = BuildLevelCompletePanel(scene, canvas);
  levels.banner = banner.panel;
  levels.bannerText = banner.text;
  BuildLoadingPanel(scene, canvas, ui);
  return levels;
}

}  // namespace game::mainlv
