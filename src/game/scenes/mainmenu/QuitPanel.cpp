// The question before quitting: the exit button and the phone's back button on the main menu open
// it; Quit leaves the game, Stay (or back again) closes it.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "game/menu/MainMenuController.h"
#include "game/scenes/UiBuilders.h"
#include "game/scenes/mainmenu/MenuBuilders.h"

namespace game::mainmenu {

using namespace ui;

void BuildQuitPanel(engine::Scene& scene, engine::Transform& canvas, MainMenuController& menu,
                    engine::Button& exit) {
  engine::RectTransform& panel = Panel(scene, "QuitPanel", canvas, skin::kShade);
  // The controller gets no handle to this panel; this one, copied into two listeners, is what
  // opens and closes it.
  const engine::Handle<engine::GameObject> question(&panel.gameObject());
  engine::RectTransform& card = Card(scene, "card", panel, {0.5f, 0.5f}, {0, 0}, {460, 300});
  Caption(scene, "title", card, "Leave Switchyard?", 38, {0.5f, 1}, {0, -40}, {420, 60});
  engine::Button& quit =
      PillButton(scene, "QuitYes", card, "Quit", {0.5f, 0}, {-110, 40}, {190, 84}, skin::kWarm, kTapKeys);
  OnClick(quit, menu, &MainMenuController::PlayButtonSound);
  OnClick(quit, menu, &MainMenuController::ExitClick);
  engine::Button& stay = PillButton(scene, "QuitNo", card, "Stay", {0.5f, 0}, {110, 40}, {190, 84}, skin::kGo,
                                    {engine::Key::Escape});
  OnClick(stay, menu, &MainMenuController::PlayButtonSound);
  ShowOnClick(stay, question, false);
  // BuildMainPanel gives the exit button only a click sound, so this listener is what makes it,
  // and the Escape key bound to it, open the question.
  ShowOnClick(exit, question, true);
  panel.gameObject().SetActive(false);
}

// The listener keeps its own copy of the handle, so the caller's may go out of scope, as
// `question` does. The target is looked up at each click, and nothing is switched once the handle
// yields null.
void ShowOnClick(engine::Button& button, const engine::Handle<engine::GameObject>& target, bool shown) {
  button.onClick.AddListener([target, shown] {
    if (engine::GameObject* o = target.get()) o->SetActive(shown);
  });
}

}  // namespace game::mainmenu
