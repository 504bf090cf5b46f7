// The top bar: the coins ("Chocolates") and keys the player owns, and the free-coins button.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/Palette.h"
#include "game/menu/MainMenuController.h"
#include "game/scenes/UiBuilders.h"
#include "game/scenes/mainmenu/MenuBuilders.h"

namespace game::mainmenu {

using engine::TextAnchor;
using namespace ui;

// The bar is returned hidden; BuildMainMenuScene passes it to FirstLoading and StartPlay as their
// upBar.
engine::GameObject& BuildTopBar(engine::Scene& scene, engine::Transform& canvas, MainMenuController& menu) {
  engine::RectTransform& bar = Panel(scene, "upBar", canvas);
  // Both counters are stored in the controller, which is how it reaches them later. The keys start
  // at 214, which is 12 + 190 and a gap of 12.
  menu.coinText = Counter(scene, "coinText", bar, Palette::kGold, "", {0, 1}, {12, -14}, {190, 56});
  Caption(scene, "coinName", bar, "Chocolates", 18, {0, 1}, {12, -72}, {190, 24}, TextAnchor::MiddleCenter,
          skin::kDimText);
  menu.keyText = Counter(scene, "keyText", bar, Palette::kKeyBlue, "K", {0, 1}, {214, -14}, {150, 56});
  Caption(scene, "keyName", bar, "Keys", 18, {0, 1}, {214, -72}, {150, 24}, TextAnchor::MiddleCenter,
          skin::kDimText);
  // Anchored to the right edge, so the negative x moves it 12 units inwards whatever the width of
  // the bar.
  engine::Button& gift =
      PillButton(scene, "RewardOpen", bar, "FREE", {1, 1}, {-12, -14}, {132, 64}, skin::kWarm, {}, 28);
  OnClick(gift, menu, &MainMenuController::PlayButtonSound);
  OnClick(gift, menu, &MainMenuController::RewardOpen);
  bar.gameObject().SetActive(false);
  return bar.gameObject();
}

}  // namespace game::mainmenu
