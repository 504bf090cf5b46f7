// The start screen: what the player owns along the top, the best score, the settings button and the
// play button; the middle stays free for the tap-to-start below it.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/Palette.h"
#include "game/scenes/UiBuilders.h"
#include "game/scenes/mainlv/panels/Panels.h"
#include "game/ui/UImanager.h"
#include "game/ui/inthepanelpause.h"

namespace game::mainlv {

namespace {

using engine::TextAnchor;
using engine::Vec2;
using namespace ui;

/// A counter with its name under it.
engine::Text& NamedCounter(engine::Scene& scene, const char* name, engine::RectTransform& screen,
                           engine::Vec4 color, const char* mark, const char* title, Vec2 position,
                           float width) {
  // Builds the counter and a smaller name tag below it, and returns the counter's text, since the
  // name never changes.
  engine::Text& count = Counter(scene, name, screen, color, mark, {0, 1}, position, {width, 52});
  // The tag starts 2 below the 52 high counter and is inset by 14 on both sides. For a counter at
  // x 12 and 172 wide it runs from 26 to 170, inside the counter's 12 to 184.
  engine::RectTransform& tag =
      UiNode(scene, "name", screen.transform(), {0, 1}, position + Vec2(14, -54), {width - 28, 26});
  // A tap on the tag has to pass through to the tap-to-start area underneath.
  Picture(tag, skin::kPill).raycastTarget = false;
  Label(scene, tag, title, 17, TextAnchor::MiddleCenter);
  return count;
}

}  // namespace

// Builds the start screen and, inside it, the settings panel, sharing parts between the two
// controllers. It ends inactive.
void BuildStartScreen(engine::Scene& scene, engine::Transform& canvas, UImanager& ui,
                      inthepanelpause& pauser) {
  // No colour is passed, unlike for the shaded panels, so the tap-to-start area can be seen
  // through it.
  engine::RectTransform& screen = Panel(scene, "panelmain", canvas);
  ui.panelmain = &screen.gameObject();
  pauser.panelmain = ui.panelmain;

  // Each counter begins 12 after the last one ends: 12 + 172 + 12 = 196, then 196 + 128 + 12 =
  // 336. The third ends at 456, and at 540 wide the settings button begins at 540 - 12 - 64 = 464.
  ui.showcoin = NamedCounter(scene, "showcoin", screen, Palette::kGold, "", "Chocolates", {12, -14}, 172);
  ui.showkey = NamedCounter(scene, "showkey", screen, Palette::kKeyBlue, "K", "Keys", {196, -14}, 128);
  ui.showvan = NamedCounter(scene, "showvan", screen, Palette::kBoardCyan, "H", "Cars", {336, -14}, 120);

  engine::Button& settings = PillButton(scene, "btnsetinginthemain", screen, "\u2699", {1, 1}, {-12, -14},
                                        {64, 52}, skin::kQuiet, {}, 34);
  OnClick(settings, ui, &UImanager::cliconthesetting);
  // The pause controller holds this button although its click goes to the interface controller.
  pauser.btnsetinginthemain = &settings.gameObject();

  engine::RectTransform& best = Card(scene, "best", screen, {0.5f, 1}, {0, -112}, {320, 112});
  Caption(scene, "title", best, "Best", 22, {0.5f, 1}, {0, -14}, {300, 30}, TextAnchor::MiddleCenter,
          skin::kDimText);
  ui.ShowHighscor3D = Caption(scene, "ShowHighscor3D", best, "High score", 40, {0.5f, 0}, {0, 14}, {300, 56},
                              TextAnchor::MiddleCenter, skin::kGoldText);

  // Carries no keys of its own: kTapKeys belong to the tap-to-start button, which calls the same
  // play method.
  engine::Button& play =
      PillButton(scene, "btnplay", screen, "PLAY", {0.5f, 0}, {0, 84}, {330, 100}, skin::kGo, {}, 46);
  OnClick(play, ui, &UImanager::play);
  ui.btnplay = &play.gameObject();

  // Comes after the other widgets so that the settings panel is drawn over them.
  BuildSettingsPanel(scene, screen.transform(), ui, pauser);
  screen.gameObject().SetActive(false);
}

}  // namespace game::mainlv
