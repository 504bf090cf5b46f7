// The save-me offer: the keys it costs inside a ring that drains while the offer lasts, the keys the
// player has, and the three answers.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/Palette.h"
#include "game/content/UiSprites.h"
#include "game/scenes/UiBuilders.h"
#include "game/scenes/mainlv/panels/Panels.h"
#include "game/ui/UImanager.h"

namespace game::mainlv {

using engine::TextAnchor;
using namespace ui;

// Builds the offer hidden. The keys needed, the keys owned and the timer image go to the interface
// controller as handles, so the texts written here are just starting values.
void BuildSaveMePanel(engine::Scene& scene, engine::Transform& canvas, UImanager& ui) {
  engine::RectTransform& offer = Panel(scene, "panelseleckey", canvas, skin::kShade);
  engine::RectTransform& card = Card(scene, "card", offer, {0.5f, 0.5f}, {0, 0}, {450, 660});
  Caption(scene, "title", card, "Save me!", 52, {0.5f, 1}, {0, -40}, {420, 66}, TextAnchor::MiddleCenter,
          skin::kGoldText);

  // The ring is three discs stacked in creation order: a dark base of 200, the blue timer of 200
  // and a card-coloured one of 160. What stays visible of the timer is a band of (200 - 160) / 2 =
  // 20.
  engine::RectTransform& ring = UiNode(scene, "ring", card.transform(), {0.5f, 1}, {0, -96}, {200, 200});
  Picture(ring, {0.05f, 0.06f, 0.12f, 1}, UiSprites::Disc()).raycastTarget = false;
  engine::RectTransform& fill =
      UiNode(scene, "timerforkey", ring.transform(), {0.5f, 0.5f}, {0, 0}, {200, 200});
  engine::Image& timer = Picture(fill, Palette::kKeyBlue, UiSprites::Disc());
  // Radial360 makes the disc fill by angle, so a falling fill amount uncovers the dark base around
  // the circle.
  timer.fillMethod = engine::Image::FillMethod::Radial360;
  timer.raycastTarget = false;
  ui.timerforkey = timer;
  // Must come after the timer to cover its middle; created earlier, it would be painted over.
  engine::RectTransform& inside = UiNode(scene, "inside", ring.transform(), {0.5f, 0.5f}, {0, 0}, {160, 160});
  Picture(inside, skin::kCard, UiSprites::Disc()).raycastTarget = false;
  ui.yourkeyneed = Caption(scene, "yourkeyneed", inside, "1", 64, {0.5f, 0.5f}, {0, 14}, {150, 76});
  Caption(scene, "unit", inside, "keys", 22, {0.5f, 0.5f}, {0, -38}, {150, 30}, TextAnchor::MiddleCenter,
          skin::kDimText);

  // The pair meets off centre: this text ends at -75 + 100 = 25 and the number starts at 95 - 60 =
  // 35. Facing alignments keep the gap at 10 however many digits the number has.
  Caption(scene, "have", card, "You have", 24, {0.5f, 1}, {-75, -318}, {200, 34}, TextAnchor::MiddleRight,
          skin::kDimText);
  ui.yourkey =
      Caption(scene, "yourkey", card, "0", 30, {0.5f, 1}, {95, -318}, {120, 34}, TextAnchor::MiddleLeft);

  // The sole answer with keys bound. The other two pass an empty list, so a key press cannot start
  // a video or refuse the offer.
  OnClick(PillButton(scene, "ontheseleckey", card, "Use keys", {0.5f, 1}, {0, -374}, {340, 92}, skin::kGo,
                     kTapKeys),
          ui, &UImanager::ontheseleckey);
  OnClick(PillButton(scene, "ClickWatchAdsForSaveMe", card, "Watch a video", {0.5f, 1}, {0, -476}, {340, 80},
                     skin::kCalm, {}, 30),
          ui, &UImanager::ClickWatchAdsForSaveMe);
  OnClick(PillButton(scene, "SaveMeCancel", card, "No thanks", {0.5f, 1}, {0, -570}, {340, 70}, skin::kQuiet,
                     {}, 28),
          ui, &UImanager::SaveMeCancel);

  ui.panelseleckey = &offer.gameObject();
  offer.gameObject().SetActive(false);
}

}  // namespace game::mainlv
