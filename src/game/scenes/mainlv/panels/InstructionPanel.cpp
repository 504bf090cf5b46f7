// The campaign level's goal, at the top of the screen while the tap-to-start waits; the level
// controller writes the goal.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/scenes/UiBuilders.h"
#include "game/scenes/mainlv/panels/Panels.h"
#include "game/ui/StoredKeys.h"
#include "game/ui/UImanager.h"

namespace game::mainlv {

using engine::TextAnchor;
using namespace ui;

// Returns the empty goal text for the caller to fill; `ui` gets only the panel, to show and hide
// it.
engine::Text& BuildInstructionPanel(engine::Scene& scene, engine::Transform& canvas, UImanager& ui) {
  engine::RectTransform& panel = Panel(scene, "showInstructionPanel", canvas);
  engine::RectTransform& card = Card(scene, "card", panel, {0.5f, 1}, {0, -150}, {440, 150});
  // The stored level counts from 0 and the label from 1, so a stored 4 reads "Level 5". It is read
  // once, while building: a level stored later does not change this label.
  const std::string level =
      "Level " + std::to_string(engine::SettingsStore::Current().GetInt(storedkey::Level) + 1);
  Caption(scene, "level", card, level.c_str(), 26, {0.5f, 1}, {0, -18}, {420, 34}, TextAnchor::MiddleCenter,
          skin::kDimText);
  engine::Text& goal = Caption(scene, "instructionText", card, "", 40, {0.5f, 0}, {0, 22}, {420, 64},
                               TextAnchor::MiddleCenter, skin::kGoldText);
  ui.showInstructionPanel = &panel.gameObject();
  // Stays hidden until something activates it through `ui`.
  panel.gameObject().SetActive(false);
  return goal;
}

}  // namespace game::mainlv
