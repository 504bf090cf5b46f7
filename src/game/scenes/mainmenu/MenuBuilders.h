#pragma once
// The main menu's builders, one per group of objects or panel; MainMenuScene.cpp wires them.
#include "engine/core/Handle.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Scene;
class Transform;
}  // namespace engine

namespace game {
class MainMenuController;
}

namespace game::mainmenu {

/// What the menu's view shows: the yard's light and track, a parked train, the camera, the
/// characters (the first two standing side by side, the chosen one glowing, a lock over the second
/// while it is locked) and the music. Fills the menu's characters, Lock and audioManager.
struct MenuYard {
  engine::GameObject* camera;
  /// The parent of the character models.
  engine::GameObject* player;
};
MenuYard BuildMenuYard(engine::Scene& scene, MainMenuController& menu);

/// The top bar: coins and keys, and the free-coins button.
engine::GameObject& BuildTopBar(engine::Scene& scene, engine::Transform& canvas, MainMenuController& menu);
/// The main menu panel: the game's name, Play, the sound and quality toggles, rate and exit.
/// Returns its exit button, which asks before quitting.
engine::Button& BuildMainPanel(engine::Scene& scene, engine::Transform& canvas, MainMenuController& menu);
/// The mode panel: the endless run, the campaign, and the two modes still to come.
void BuildModePanel(engine::Scene& scene, engine::Transform& canvas, MainMenuController& menu);
/// The reward panel.
void BuildRewardPanel(engine::Scene& scene, engine::Transform& canvas, MainMenuController& menu);
/// The question before quitting, opened by `exit` (and by Escape on the main menu).
void BuildQuitPanel(engine::Scene& scene, engine::Transform& canvas, MainMenuController& menu,
                    engine::Button& exit);
/// The loading screen of the menu's first seconds, which lets the menu in (or the intro first).
engine::GameObject& BuildLoadingScreen(engine::Scene& scene, engine::Transform& canvas);
/// The first launch's intro, hidden until the loading screen starts it.
engine::GameObject& BuildIntro(engine::Scene& scene);

/// Adds a listener that shows (or hides) `target` on each click.
void ShowOnClick(engine::Button& button, const engine::Handle<engine::GameObject>& target, bool shown);

}  // namespace game::mainmenu
