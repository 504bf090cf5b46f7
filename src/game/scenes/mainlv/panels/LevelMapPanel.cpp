// The campaign's level map: the level to play and the button that closes the map onto the
// tap-to-start.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/RectTransform.h"
#include "game/scenes/UiBuilders.h"
#include "game/scenes/mainlv/panels/Panels.h"
#include "game/ui/StoredKeys.h"
#include "game/ui/UImanager.h"

namespace game::mainlv {

using namespace ui;

void BuildLevelMap(engine::Scene& scene, engine::Transform& canvas, UImanager& ui) {
  engine::RectTransform& map = Panel(scene, "levelMap", canvas, skin::kShade);
  engine::RectTransform& card = Card(scene, "card", map, {0.5f, 0.5f}, {0, 0}, {420, 320});
  const int level = engine::SettingsStore::Current().GetInt(storedkey::Level);
  const std::string title = "Level " + std::to_string(level + 1);
  Caption(scene, "title", card, title.c_str(), 48, {0.5f, 1}, {0, -40}, {400, 70});
  OnClick(PillButton(scene, "MapClose", card, "Play", {0.5f, 0}, {0, 40}, {300, 90}, skin::kGo, kTapKeys), ui,
          &UImanager::MapClose);
  ui.levelMap = &map.gameObject();
  map.gameObject().SetActive(false);
}

}  // namespace game::mainlv
