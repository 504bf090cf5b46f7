#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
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

/// A pill near the bottom of the screen saying how to start a run, until the run display exists. A
/// tap on it starts the run as Return does.
engine::GameObject& BuildStartHint(engine::Scene& scene, DevRunStart& start) {
  engine::Transform& canvas = ui::PortraitCanvas(scene).transform();
  engine::RectTransform& pill = ui::UiNode(scene, "starthint", canvas, {0.5f, 0}, {0, 40}, {440, 64});
  ui::Picture(pill, {0.05f, 0.07f, 0.12f, 0.72f}, UiSprites::Pill());
  ui::Label(scene, pill, "Tap or press Return to run", 26, engine::TextAnchor::MiddleCenter);
  engine::Button& button = pill.gameObject().AddComponent<engine::Button>();
  const engine::Handle<DevRunStart> starter(start);
  button.onClick.AddListener([starter] {
    if (DevRunStart* s = starter.get()) s->StartRun();
  });
  return pill.gameObject();
}

}  // namespace

void BuildControls(engine::Scene& scene) {
  engine::GameObject& controls = scene.CreateObject("controls");
  controls.AddComponent<SwipeControls>();
  controls.AddComponent<input>();
  DevRunStart& start = controls.AddComponent<DevRunStart>();
  start.hint = &BuildStartHint(scene, start);
}

}  // namespace game::mainlv
