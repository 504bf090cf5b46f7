// The main menu panel: the game's name at the top, the characters' yard free in the middle, and at
// the bottom the large Play button over the sound, quality, rate and exit buttons.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menu/MainMenuController.h"
#include "game/scenes/UiBuilders.h"
#include "game/scenes/mainmenu/MenuBuilders.h"

namespace game::mainmenu {

using engine::TextAnchor;
using engine::Vec2;
using namespace ui;

namespace {

constexpr Vec2 kSmallButton{250, 76};

engine::Button& SmallButton(engine::Scene& scene, const char* name, engine::RectTransform& panel,
                            const char* label, Vec2 position, engine::Vec4 color, MainMenuController& menu,
                            void (MainMenuController::*operation)()) {
  engine::Button& button =
      PillButton(scene, name, panel, label, {0.5f, 0}, position, kSmallButton, color, {}, 28);
  OnClick(button, menu, &MainMenuController::PlayButtonSound);
  if (operation) OnClick(button, menu, operation);
  return button;
}

}  // namespace

engine::Button& BuildMainPanel(engine::Scene& scene, engine::Transform& canvas, MainMenuController& menu) {
  engine::RectTransform& panel = Panel(scene, "mainMenu", canvas);
  menu.mainMenu = &panel.gameObject();

  Caption(scene, "title", panel, "SWITCHYARD", 70, {0.5f, 1}, {0, -110}, {540, 90}, TextAnchor::MiddleCenter,
          skin::kGoldText);
  Caption(scene, "tagline", panel, "Run the rails", 28, {0.5f, 1}, {0, -190}, {500, 40},
          TextAnchor::MiddleCenter, skin::kText);

  engine::Button& play =
      PillButton(scene, "MenuPlay", panel, "PLAY", {0.5f, 0}, {0, 262}, {380, 116}, skin::kGo, kTapKeys, 54);
  OnClick(play, menu, &MainMenuController::PlayButtonSound);
  OnClick(play, menu, &MainMenuController::Play);

  engine::Button& sound = SmallButton(scene, "SoundToggle", panel, "Sound On", {-132, 150}, skin::kCalm, menu,
                                      &MainMenuController::ChangeSound);
  menu.soundText = sound.gameObject().GetComponentInChildren<engine::Text>();
  engine::Button& quality = SmallButton(scene, "QualityToggle", panel, "High Quality", {132, 150},
                                        skin::kCalm, menu, &MainMenuController::QualitySetting);
  menu.qualityText = quality.gameObject().GetComponentInChildren<engine::Text>();
  SmallButton(scene, "RateUs", panel, "Rate us", {-132, 58}, skin::kWarm, menu, &MainMenuController::RateUs);
  engine::Button& exit = SmallButton(scene, "Exit", panel, "Exit", {132, 58}, skin::kQuiet, menu, nullptr);
  // The phone's back button on the main menu asks before quitting, as the exit button does.
  exit.keys = {engine::Key::Escape};
  panel.gameObject().SetActive(false);
  return exit;
}

}  // namespace game::mainmenu
