// The banner of a won level, across the middle of the screen for a moment before the results.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/scenes/UiBuilders.h"
#include "game/scenes/mainlv/panels/Panels.h"

namespace game::mainlv {

using engine::TextAnchor;
using namespace ui;

LevelCompleteBanner BuildLevelCompletePanel(engine::Scene& scene, engine::Transform& canvas) {
  engine::RectTransform& panel = Panel(scene, "distanceLevelCompletePanel", canvas);
  engine::RectTransform& card =
      Card(scene, "card", panel, {0.5f, 0.5f}, {0, 120}, {500, 220}, skin::kCardHeader);
  Caption(scene, "title", card, "LEVEL COMPLETE!", 46, {0.5f, 1}, {0, -30}, {480, 64},
          TextAnchor::MiddleCenter, skin::kGoldText);
  engine::Text& text = Caption(scene, "levelCompleteText", card, "", 28, {0.5f, 0}, {0, 40}, {480, 60});
  panel.gameObject().SetActive(false);
  return {&panel.gameObject(), &text};
}

}  // namespace game::mainlv
