#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/runner/SwipeControls.h"
#include "game/runner/input.h"
#include "game/scenes/mainlv/MainlvBuilders.h"
#include "game/ui/inthepanelpause.h"

namespace game::mainlv {

inthepanelpause& BuildControls(engine::Scene& scene) {
  engine::GameObject& controls = scene.CreateObject("controls");
  controls.AddComponent<SwipeControls>();
  controls.AddComponent<input>();
  // The pause controller sits with the swipes it holds while a run is paused.
  return controls.AddComponent<inthepanelpause>();
}

}  // namespace game::mainlv
