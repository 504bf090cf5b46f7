// The tap-to-start area: the whole screen under the start screen's own buttons, so that a tap
// anywhere else starts the run; on a desktop Return or Space taps it.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/UiSprites.h"
#include "game/scenes/UiBuilders.h"
#include "game/scenes/mainlv/panels/Panels.h"
#include "game/ui/UImanager.h"

namespace game::mainlv {

using namespace ui;

void BuildTapToStart(engine::Scene& scene, engine::Transform& canvas, UImanager& ui) {
  engine::RectTransform& area = Panel(scene, "tabToStart", canvas);
  // Invisible, yet it takes the taps.
  Picture(area, {0, 0, 0, 0});
  engine::Button& tap = area.gameObject().AddComponent<engine::Button>();
  tap.keys.assign(kTapKeys.begin(), kTapKeys.end());
  OnClick(tap, ui, &UImanager::play);

  engine::RectTransform& hint = UiNode(scene, "hint", area.transform(), {0.5f, 0}, {0, 220}, {420, 104});
  Picture(hint, skin::kPill, UiSprites::Pill()).raycastTarget = false;
  Caption(scene, "tap", hint, "Tap to start", 38, {0.5f, 0.5f}, {0, 14}, {380, 50});
  Caption(scene, "keyhint", hint, "or press Return", 20, {0.5f, 0.5f}, {0, -28}, {380, 28},
          engine::TextAnchor::MiddleCenter, skin::kDimText);
  ui.tabToStart = &area.gameObject();
  area.gameObject().SetActive(false);
}

}  // namespace game::mainlv
