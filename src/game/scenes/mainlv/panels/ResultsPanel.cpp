// The results: the run's score and coins counting up, the best score, what the player owns now, and
// the restart and home buttons. The card sits low, leaving the sky above it to the new-high-score
// stage.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/Palette.h"
#include "game/scenes/UiBuilders.h"
#include "game/scenes/mainlv/panels/Panels.h"
#include "game/ui/UImanager.h"

namespace game::mainlv {

namespace {

using engine::TextAnchor;
using engine::Vec2;
using namespace ui;

/// A name at the left of the card and its value at the right, on one row.
engine::Text& Row(engine::Scene& scene, const char* name, engine::RectTransform& card, const char* title,
                  float y, int size) {
  Caption(scene, "title", card, title, 26, {0.5f, 1}, {-100, y}, {180, 48}, TextAnchor::MiddleLeft,
          skin::kDimText);
  return Caption(scene, name, card, "0", size, {0.5f, 1}, {90, y}, {200, 48}, TextAnchor::MiddleRight);
}

}  // namespace

void BuildResultsPanel(engine::Scene& scene, engine::Transform& canvas, UImanager& ui) {
  engine::RectTransform& results = Panel(scene, "mainPanel", canvas, {0.02f, 0.03f, 0.08f, 0.3f});
  engine::RectTransform& card = Card(scene, "card", results, {0.5f, 0}, {0, 30}, {460, 500});
  Caption(scene, "title", card, "Run over", 46, {0.5f, 1}, {0, -40}, {420, 60});
  ui.yourcoinmuvingnow = Row(scene, "yourcoinmuvingnow", card, "Score", -96, 40);
  ui.yourcoinnow = Row(scene, "yourcoinnow", card, "Chocolates", -144, 40);
  ui.yourcoinmuving = Row(scene, "yourcoinmuving", card, "Best", -192, 32);
  ui.yourcoinmuving->color = skin::kGoldText;

  Caption(scene, "own", card, "You have", 22, {0.5f, 1}, {0, -232}, {400, 30}, TextAnchor::MiddleCenter,
          skin::kDimText);
  ui.yourcoin = Counter(scene, "yourcoin", card, Palette::kGold, "", {0.5f, 1}, {-100, -262}, {190, 52});
  ui.yourkeytxt =
      Counter(scene, "yourkeytxt", card, Palette::kKeyBlue, "K", {0.5f, 1}, {110, -262}, {150, 52});

  engine::Button& again =
      PillButton(scene, "playAgain", card, "Play again", {0.5f, 0}, {0, 96}, {340, 80}, skin::kGo, kTapKeys);
  OnClick(again, ui, &UImanager::playAgain);
  ui.Playagainshowhide = &again.gameObject();
  OnClick(PillButton(scene, "gotohome", card, "Home", {0.5f, 0}, {0, 18}, {340, 66}, skin::kQuiet), ui,
          &UImanager::gotohome);

  // The lost panel: the best score, over the card once a new best has been shown.
  engine::RectTransform& lost =
      Card(scene, "panellost", results, {0.5f, 0}, {0, 544}, {360, 96}, skin::kCardHeader);
  Caption(scene, "title", lost, "High score", 22, {0.5f, 1}, {0, -10}, {340, 28}, TextAnchor::MiddleCenter,
          skin::kDimText);
  ui.showhighscoreinpanellost = Caption(scene, "showhighscoreinpanellost", lost, "0", 40, {0.5f, 0}, {0, 8},
                                        {340, 50}, TextAnchor::MiddleCenter, skin::kGoldText);
  ui.panellost = &lost.gameObject();
  lost.gameObject().SetActive(false);

  ui.mainPanel = &results.gameObject();
  results.gameObject().SetActive(false);
}

}  // namespace game::mainlv
