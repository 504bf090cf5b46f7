// The loading screen: the game's name and the loading bar, over everything.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/content/Palette.h"
#include "game/content/UiSprites.h"
#include "game/scenes/UiBuilders.h"
#include "game/scenes/mainlv/panels/Panels.h"
#include "game/ui/UImanager.h"

namespace game::mainlv {

using engine::TextAnchor;
using namespace ui;

// Unlike the other panels handed to `ui`, this one is not deactivated at the end, so it covers the
// screen as soon as it is built. Its background is fully opaque and hides whatever is being set up
// behind it.
void BuildLoadingPanel(engine::Scene& scene, engine::Transform& canvas, UImanager& ui) {
  engine::RectTransform& loading = Panel(scene, "paneloading", canvas, {0.08f, 0.11f, 0.22f, 1});
  Caption(scene, "title", loading, "Switchyard", 72, {0.5f, 0.5f}, {0, 120}, {520, 100},
          TextAnchor::MiddleCenter, skin::kGoldText);
  Caption(scene, "caption", loading, "Loading", 28, {0.5f, 0.5f}, {0, -110}, {400, 40},
          TextAnchor::MiddleCenter, skin::kDimText);

  engine::RectTransform& bar =
      UiNode(scene, "Ontheloading", loading.transform(), {0.5f, 0.5f}, {0, -40}, {400, 18});
  Picture(bar, {0.03f, 0.04f, 0.10f, 1}).raycastTarget = false;
  engine::RectTransform& fill = UiNode(scene, "Fill", bar.transform(), {0, 0}, {0, 0}, {0, 0});
  Fill(fill);
  Picture(fill, Palette::kGold).raycastTarget = false;
  engine::Slider& slider = bar.gameObject().AddComponent<engine::Slider>();
  // The slider serves as a progress bar only, so the player cannot drag it.
  slider.interactable = false;
  slider.minValue = 0;
  // The bar is full at 99, not at 100, and moves in whole steps: a value of 33 fills a third of
  // it.
  slider.maxValue = 99;
  slider.wholeNumbers = true;
  slider.fillRect = fill;
  // Starts empty without calling the slider's change listeners.
  slider.SetValueWithoutNotify(0);
  ui.Ontheloading = slider;
  ui.paneloading = &loading.gameObject();
}

}  // namespace game::mainlv
