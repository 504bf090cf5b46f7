// Not enough keys to go on: said over the save-me offer, which stays open beneath.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "game/scenes/UiBuilders.h"
#include "game/scenes/mainlv/panels/Panels.h"
#include "game/ui/UImanager.h"

namespace game::mainlv {

using engine::TextAnchor;
using namespace ui;

// Builds the notice under the canvas and leaves it inactive. The card is a child of the full
// panel, so showing or hiding the panel's object takes the shade, texts and button with it.
void BuildNotEnoughKeysPanel(engine::Scene& scene, engine::Transform& canvas, UImanager& ui) {
  engine::RectTransform& panel = Panel(scene, "notinapkey", canvas, skin::kShade);
  engine::RectTransform& card = Card(scene, "card", panel, {0.5f, 0.5f}, {0, 0}, {420, 300});
  Caption(scene, "title", card, "Not enough keys", 40, {0.5f, 1}, {0, -44}, {400, 60});
  Caption(scene, "hint", card, "Keys lie on the track", 24, {0.5f, 1}, {0, -102}, {400, 36},
          TextAnchor::MiddleCenter, skin::kDimText);
  // OK and kTapKeys both end in Hidenotinnapkey. The Use keys button of the offer beneath is bound
  // to the same keys.
  OnClick(
      PillButton(scene, "Hidenotinnapkey", card, "OK", {0.5f, 0}, {0, 30}, {240, 84}, skin::kGo, kTapKeys),
      ui, &UImanager::Hidenotinnapkey);
  // The controller gets the panel rather than the card, so the shade goes when the notice does.
  ui.notinapkey = &panel.gameObject();
  panel.gameObject().SetActive(false);
}

}  // namespace game::mainlv
