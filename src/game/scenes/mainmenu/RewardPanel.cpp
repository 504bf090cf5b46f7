// The reward panel: 400 free Chocolates on each press, and the way out.
#include <string>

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

void BuildRewardPanel(engine::Scene& scene, engine::Transform& canvas, MainMenuController& menu) {
  engine::RectTransform& panel = Panel(scene, "rewardPanel", canvas, skin::kShade);
  menu.rewardPanel = &panel.gameObject();
  engine::RectTransform& card = Card(scene, "card", panel, {0.5f, 0.5f}, {0, 0}, {460, 420});
  Caption(scene, "title", card, "Free Chocolates", 40, {0.5f, 1}, {0, -34}, {420, 56});
  // Appended, not "+" + string, which g++ 12 at -O3 takes for an overlapping copy.
  std::string gift = "+";
  gift += std::to_string(MainMenuController::kReward);
  Caption(scene, "amount", card, gift.c_str(), 64, {0.5f, 1}, {0, -110}, {420, 80}, TextAnchor::MiddleCenter,
          skin::kGoldText);
  menu.coinText2 = Counter(scene, "coinText2", card, Palette::kGold, "", {0.5f, 1}, {-90, -200}, {180, 50});

  engine::Button& get =
      PillButton(scene, "GetReward", card, "GET", {0.5f, 0}, {0, 116}, {300, 96}, skin::kGo, kTapKeys, 44);
  OnClick(get, menu, &MainMenuController::PlayButtonSound);
  OnClick(get, menu, &MainMenuController::GiveReward);
  // The reward itself only adds to the store; the panel and the top bar show the new balance.
  OnClick(get, menu, &MainMenuController::UpdateText);
  engine::Button& close = PillButton(scene, "RewardClose", card, "Close", {0.5f, 0}, {0, 26}, {200, 70},
                                     skin::kQuiet, {engine::Key::Escape});
  OnClick(close, menu, &MainMenuController::PlayButtonSound);
  ShowOnClick(close, menu.rewardPanel, false);
  panel.gameObject().SetActive(false);
}

}  // namespace game::mainmenu
