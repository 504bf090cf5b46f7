#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/content/UiSprites.h"
#include "game/runner/SwipeControls.h"
#include "game/runner/input.h"
#include "game/scenes/UiBuilders.h"
#include "game/scenes/mainlv/DevRunStart.h"
#include "game/scenes/mainlv/MainlvBuilders.h"

namespace game::mainlv {

namespace {

/// A pill near the bottom of the screen saying how to start a run, until the run display exists.
engine::GameObject& BuildStartHint(engine::Scene& scene) {
  engine::Transform& canvas = ui::PortraitCanvas(scene).transform();
  engine::RectTransform& pill = ui::UiNode(scene, "starthint", canvas, {0.5f, 0}, {0, 40}, {360, 64});
  ui::Picture(pill, {0.05f, 0.07f, 0.12f, 0.72f}, UiSprites::Pill());
  ui::Label(scene, pill, "Press Return to run", 30, engine::TextAnchor::MiddleCenter);
  return pill.gameObject();
}

}  // namespace

void BuildControls(engine::Scene& scene) {
  engine::GameObject& controls = scene.CreateObject("controls");
  controls.AddComponent<SwipeControls>();
  controls.AddComponent<input>();
  controls.AddComponent<DevRunStart>().hint = &BuildStartHint(scene);
}

}  // namespace game::mainlv
