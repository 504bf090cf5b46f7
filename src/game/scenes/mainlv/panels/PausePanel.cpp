// The pause panel: resume (through the countdown), settings, or home.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "game/scenes/UiBuilders.h"
#include "game/scenes/mainlv/panels/Panels.h"
#include "game/ui/UImanager.h"
#include "game/ui/inthepanelpause.h"

namespace game::mainlv {

using namespace ui;

// The buttons serve two controllers: resuming and settings go to the pause controller, going home
// to the interface controller. The panel is built hidden, and opening it is left to whoever holds
// its handle.
void BuildPausePanel(engine::Scene& scene, engine::Transform& canvas, UImanager& ui,
                     inthepanelpause& pauser) {
  engine::RectTransform& paused = Panel(scene, "panelpause", canvas, skin::kShade);
  engine::RectTransform& card = Card(scene, "card", paused, {0.5f, 0.5f}, {0, 0}, {420, 440});
  Caption(scene, "title", card, "Paused", 52, {0.5f, 1}, {0, -44}, {400, 70});
  // Each button's offset is the one above plus its height and a gap of 16: 130 + 92 + 16 = 238,
  // then 238 + 84 + 16 = 338. A taller button means moving those below it.
  OnClick(PillButton(scene, "Resume", card, "Resume", {0.5f, 1}, {0, -130}, {320, 92}, skin::kGo, kTapKeys),
          pauser, &inthepanelpause::Resume);
  OnClick(
      PillButton(scene, "OnenMenuSetting", card, "Settings", {0.5f, 1}, {0, -238}, {320, 84}, skin::kCalm),
      pauser, &inthepanelpause::OnenMenuSetting);
  OnClick(PillButton(scene, "gotohome", card, "Home", {0.5f, 1}, {0, -338}, {320, 84}, skin::kQuiet), ui,
          &UImanager::gotohome);
  // The pause controller alone is given this panel here; the interface controller receives no
  // handle to it.
  pauser.panelpause = &paused.gameObject();
  paused.gameObject().SetActive(false);
}

}  // namespace game::mainlv
