// The loading screen over the menu's first seconds: the game's name and a bar that fills while the
// menu gets ready. Its entrance behaviour then lets the menu in, or on the first launch the intro.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/content/Palette.h"
#include "game/menu/FirstLoading.h"
#include "game/menu/LoadingImageChange.h"
#include "game/scenes/UiBuilders.h"
#include "game/scenes/mainmenu/FillOverTime.h"
#include "game/scenes/mainmenu/MenuBuilders.h"

namespace game::mainmenu {

using engine::TextAnchor;
using namespace ui;

engine::GameObject& BuildLoadingScreen(engine::Scene& scene, engine::Transform& canvas) {
  engine::RectTransform& screen = Panel(scene, "FirstLoading", canvas, {0.06f, 0.09f, 0.20f, 1});
  Caption(scene, "title", screen, "SWITCHYARD", 70, {0.5f, 0.5f}, {0, 120}, {540, 96},
          TextAnchor::MiddleCenter, skin::kGoldText);
  Caption(scene, "caption", screen, "Getting the yard ready", 26, {0.5f, 0.5f}, {0, -90}, {500, 40},
          TextAnchor::MiddleCenter, skin::kDimText);
  engine::RectTransform& track =
      UiNode(scene, "fillImage", screen.transform(), {0.5f, 0.5f}, {0, -30}, {380, 16});
  Picture(track, {0.03f, 0.04f, 0.10f, 1}).raycastTarget = false;
  engine::RectTransform& fill = UiNode(scene, "Fill", track.transform(), {0, 0}, {0, 0}, {0, 0});
  Fill(fill);
  Picture(fill, Palette::kGold).raycastTarget = false;
  engine::Slider& bar = track.gameObject().AddComponent<engine::Slider>();
  bar.interactable = false;
  bar.fillRect = fill;

  screen.gameObject().AddComponent<LoadingImageChange>().fillImage = bar;
  FillOverTime& filler = screen.gameObject().AddComponent<FillOverTime>();
  filler.bar = bar;
  filler.seconds = FirstLoading::kWait;
  screen.gameObject().AddComponent<FirstLoading>();
  return screen.gameObject();
}

}  // namespace game::mainmenu
