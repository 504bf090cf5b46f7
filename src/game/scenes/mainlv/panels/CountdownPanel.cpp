// The resume countdown: a big 3, 2, 1 in the middle of the screen, one number a second of real
// time (the run is paused while it counts).
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/scenes/UiBuilders.h"
#include "game/scenes/mainlv/panels/Panels.h"
#include "game/ui/Delaystart.h"
#include "game/ui/inthepanelpause.h"

namespace game::mainlv {

namespace {

/// One beat a second: the number shows at the beat's start and is counted off at its end.
std::shared_ptr<const engine::AnimatorController> CountdownController() {
  static const auto controller = [] {
    engine::AnimatorControllerSettings s{.name = "countdown", .defaultState = "beat"};
    engine::AnimatorStateSettings beat{.name = "beat", .length = 1, .loop = true};
    beat.events.push_back({.normalizedTime = 0.999f, .callback = [](engine::Animator& animator) {
                             if (auto* count = animator.gameObject().GetComponent<Delaystart>())
                               count->showdelaytext();
                           }});
    beat.events.push_back({.normalizedTime = 0.001f, .callback = [](engine::Animator& animator) {
                             if (auto* count = animator.gameObject().GetComponent<Delaystart>())
                               count->Getvalue();
                           }});
    s.states = {std::move(beat)};
    return engine::AnimatorController::Create(std::move(s));
  }();
  return controller;
}

}  // namespace

void BuildCountdown(engine::Scene& scene, engine::Transform& canvas, inthepanelpause& pauser) {
  engine::RectTransform& node = ui::UiNode(scene, "showtextwhait", canvas, {0.5f, 0.5f}, {0, 40}, {300, 240});
  engine::Text& number = ui::Label(scene, node, "3", 180, engine::TextAnchor::MiddleCenter);
  number.color = ui::skin::kGoldText;
  auto& beats = node.gameObject().AddComponent<engine::Animator>();
  beats.updateMode = engine::AnimatorUpdateMode::UnscaledTime;
  beats.SetController(CountdownController());
  node.gameObject().AddComponent<Delaystart>().delaysecon = number;
  pauser.showtextwhait = &node.gameObject();
  node.gameObject().SetActive(false);
}

}  // namespace game::mainlv
