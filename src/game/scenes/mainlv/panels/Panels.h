#pragma once
// The play scene's interface, one builder per panel. Each builds its panel under the interface's
// canvas and fills in the fields of the interface controller (or the pause controller) that name its
// parts; InterfaceBuilder.cpp calls them in drawing order, the first drawn lowest. Every panel is
// laid out for a 540x960 portrait screen and stays readable on a 1280x720 landscape one: widgets
// sit at the screen's edges or in a centred column, never depend on its width.

#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class Scene;
class Text;
class Transform;
}  // namespace engine

namespace game {
class Playermuving;
class UImanager;
class inthepanelpause;
}  // namespace game

namespace game::mainlv {

/// The in-run display: coins, score, the score still to beat, the frame-rate readout, the pause
/// button, the five timer bars and the head-start button.
void BuildRunDisplay(engine::Scene& scene, engine::Transform& canvas, UImanager& ui, inthepanelpause& pauser);
/// The tap-to-start area over the whole screen.
void BuildTapToStart(engine::Scene& scene, engine::Transform& canvas, UImanager& ui);
/// The campaign's level map, shown instead of the tap-to-start.
void BuildLevelMap(engine::Scene& scene, engine::Transform& canvas, UImanager& ui);
/// The campaign level's goal over the tap-to-start; returns the text the level controller fills.
engine::Text& BuildInstructionPanel(engine::Scene& scene, engine::Transform& canvas, UImanager& ui);
/// The banner of a won level, and its text.
struct LevelCompleteBanner {
  engine::Handle<engine::GameObject> panel;
  engine::Handle<engine::Text> text;
};
LevelCompleteBanner BuildLevelCompletePanel(engine::Scene& scene, engine::Transform& canvas);
/// The pause panel.
void BuildPausePanel(engine::Scene& scene, engine::Transform& canvas, UImanager& ui, inthepanelpause& pauser);
/// The 3-2-1 countdown of a resume.
void BuildCountdown(engine::Scene& scene, engine::Transform& canvas, inthepanelpause& pauser);
/// The start screen: counters, best score, play and settings buttons, and the settings panel.
void BuildStartScreen(engine::Scene& scene, engine::Transform& canvas, UImanager& ui,
                      inthepanelpause& pauser);
/// The settings panel, inside the start screen (`screen`).
void BuildSettingsPanel(engine::Scene& scene, engine::Transform& screen, UImanager& ui,
                        inthepanelpause& pauser);
/// The save-me offer with its countdown ring.
void BuildSaveMePanel(engine::Scene& scene, engine::Transform& canvas, UImanager& ui);
/// The not-enough-keys panel.
void BuildNotEnoughKeysPanel(engine::Scene& scene, engine::Transform& canvas, UImanager& ui);
/// The results.
void BuildResultsPanel(engine::Scene& scene, engine::Transform& canvas, UImanager& ui);
/// The new-high-score panel, and the stage in front of the camera where the player's character
/// stands for it.
void BuildNewHighScorePanel(engine::Scene& scene, engine::Transform& canvas, UImanager& ui,
                            engine::Transform& camera);
/// The mystery box.
void BuildBoxPanel(engine::Scene& scene, engine::Transform& canvas, UImanager& ui);
/// The loading screen, over everything.
void BuildLoadingPanel(engine::Scene& scene, engine::Transform& canvas, UImanager& ui);

}  // namespace game::mainlv
