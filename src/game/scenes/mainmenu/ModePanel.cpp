// The mode panel: the endless run and the campaign enter the play scene; rescue and escape are shown
// as modes still to come (their entries store the mode or do nothing, and enter no scene).
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menu/MainMenuController.h"
#include "game/modes/LevelTable.h"
#include "game/scenes/UiBuilders.h"
#include "game/scenes/mainmenu/MenuBuilders.h"
#include "game/ui/StoredKeys.h"

namespace game::mainmenu {

using engine::TextAnchor;
using engine::Vec2;
using namespace ui;

namespace {

/// A mode's button with a line under it saying what it is.
engine::Button& ModeButton(engine::Scene& scene, const char* name, engine::RectTransform& card,
                           const char* label, const std::string& line, float y, Vec2 size, engine::Vec4 color,
                           std::initializer_list<engine::Key> keys, MainMenuController& menu,
                           void (MainMenuController::*operation)(), float x = 0) {
  // The label size follows the height: 104 gives 40, 80 gives 28.
  engine::Button& button =
      PillButton(scene, name, card, label, {0.5f, 1}, {x, y}, size, color, keys, size.y > 90 ? 40 : 28);
  OnClick(button, menu, &MainMenuController::PlayButtonSound);
  OnClick(button, menu, operation);
  // The line goes 6 units below the button: y = -112 and a height of 104 place it at -112 - 104 -
  // 6 = -222, which leaves 40 units down to the next button at -262. Its parent is the card, not
  // the button.
  Caption(scene, "line", card, line.c_str(), 20, {0.5f, 1}, {x, y - size.y - 6}, {size.x + 40, 28},
          TextAnchor::MiddleCenter, skin::kDimText);
  return button;
}

}  // namespace

void BuildModePanel(engine::Scene& scene, engine::Transform& canvas, MainMenuController& menu) {
  engine::RectTransform& panel = Panel(scene, "ModeSelection", canvas, skin::kShade);
  // Stored before the Back button is wired, because ShowOnClick copies the handle into its
  // listener.
  menu.ModeSelection = &panel.gameObject();
  engine::RectTransform& card = Card(scene, "card", panel, {0.5f, 0.5f}, {0, 0}, {500, 640});
  Caption(scene, "title", card, "How will you run?", 38, {0.5f, 1}, {0, -34}, {460, 56});

  ModeButton(scene, "EndlessRun", card, "ENDLESS RUN", "Run as far as you can", -112, {420, 104}, skin::kGo,
             kTapKeys, menu, &MainMenuController::InfiniteRun);
  // The stored level counts from 0 and is shown from 1, so 0 reads as level 1. A value below 0, or
  // one that has reached the level count, reads "All levels played". The text is made once, here,
  // so a level stored later does not change this caption.
  const int level = engine::SettingsStore::Current().GetInt(storedkey::Level);
  const std::string campaign =
      level >= 0 && level < leveltable::kLevelCount
          ? "Level " + std::to_string(level + 1) + " of " + std::to_string(leveltable::kLevelCount)
          : "All levels played";
  ModeButton(scene, "CampaignRun", card, "CAMPAIGN", campaign, -262, {420, 104}, skin::kCalm, {}, menu,
             &MainMenuController::DistanceRun);
  // Centred at -112 and 112 with a width of 196, the two small buttons leave 224 - 196 = 28 units
  // between them.
  ModeButton(scene, "RescueRun", card, "RESCUE", "Coming soon", -412, {196, 80}, skin::kQuiet, {}, menu,
             &MainMenuController::RescueRun, -112);
  ModeButton(scene, "EscapeRun", card, "ESCAPE", "Coming soon", -412, {196, 80}, skin::kQuiet, {}, menu,
             &MainMenuController::EscapeRun, 112);

  engine::Button& close = PillButton(scene, "ModeClose", card, "Back", {0.5f, 0}, {0, 30}, {220, 72},
                                     skin::kQuiet, {engine::Key::Escape});
  OnClick(close, menu, &MainMenuController::PlayButtonSound);
  ShowOnClick(close, menu.ModeSelection, false);
  // Hidden last, once its children and listeners are in place; the controller's ModeSelection
  // handle is the way to show it.
  panel.gameObject().SetActive(false);
}

}  // namespace game::mainmenu
