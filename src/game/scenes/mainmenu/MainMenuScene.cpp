/*
 * Assembles the menu scene and connects its parts. The builders run first, and several of them
 * store their objects in the menu controller. The last block then hands those objects to the two
 * components that bring the menu in, FirstLoading on the loading screen and StartPlay on the
 * intro. It has to stay below the builders, because it reads what they stored.
 */
#include "game/scenes/mainmenu/MainMenuScene.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "game/content/SoundClips.h"
#include "game/menu/FirstLoading.h"
#include "game/menu/MainMenuController.h"
#include "game/menu/StartPlay.h"
#include "game/scenes/UiBuilders.h"
#include "game/scenes/mainmenu/MenuBuilders.h"
#include "game/ui/managerdata.h"

namespace game {

namespace {
/// Where the store page of the game lives; the package identifier follows.
constexpr const char* kStorePage = "https://play.google.com/store/apps/details?id=";
constexpr const char* kPackage = "com.switchyard.game";
}  // namespace

void BuildMainMenuScene(engine::Scene& scene) {
  const engine::Scene::BuildScope scope(scene);
  scene.CreateObject("managerdata").AddComponent<managerdata>();

  engine::GameObject& controller = scene.CreateObject("MainMenuController");
  auto& click = controller.AddComponent<engine::AudioSource>();
  click.clip = SoundClips::Get("Uiclick");
  click.playOnAwake = false;
  // Enabled from the start: the first start's values are written on a first launch too, while the
  // intro plays.
  MainMenuController& menu = controller.AddComponent<MainMenuController>();
  menu.storePageAddress = kStorePage;
  menu.packageIdentifier = kPackage;

  const mainmenu::MenuYard yard = mainmenu::BuildMenuYard(scene, menu);
  engine::Transform& canvas = ui::PortraitCanvas(scene).transform();
  engine::GameObject& upBar = mainmenu::BuildTopBar(scene, canvas, menu);
  // The exit button is kept because BuildQuitPanel adds to it the listener that opens the
  // question.
  engine::Button& exit = mainmenu::BuildMainPanel(scene, canvas, menu);
  mainmenu::BuildModePanel(scene, canvas, menu);
  mainmenu::BuildRewardPanel(scene, canvas, menu);
  mainmenu::BuildQuitPanel(scene, canvas, menu, exit);
  engine::GameObject& loading = mainmenu::BuildLoadingScreen(scene, canvas);
  engine::GameObject& intro = mainmenu::BuildIntro(scene);

  // BuildLoadingScreen adds a FirstLoading to the object it returns, which this dereference relies
  // on.
  FirstLoading& entrance = *loading.GetComponent<FirstLoading>();
  entrance.timeLine = &intro;
  entrance.mainMenu = menu.mainMenu;
  entrance.upBar = &upBar;
  entrance.mainCamera = yard.camera;
  StartPlay& end = intro.AddComponent<StartPlay>();
  end.mainMenu = menu.mainMenu;
  end.upBar = &upBar;
  end.mainCamera = yard.camera;
  end.player = yard.player;
  // BuildMenuYard stored this object; it holds the looping music and starts inactive.
  end.audioSource = menu.audioManager;
}

}  // namespace game
