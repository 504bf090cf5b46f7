// The mystery box: the box in the middle to tap open, the reward over it with its sparkles, and a
// button to collect; a tap anywhere else on the panel closes it too.
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/Palette.h"
#include "game/content/SoundClips.h"
#include "game/content/UiSprites.h"
#include "game/scenes/UiBuilders.h"
#include "game/scenes/mainlv/panels/BoxLook.h"
#include "game/scenes/mainlv/panels/Panels.h"
#include "game/ui/RandomSound.h"
#include "game/ui/UImanager.h"
#include "game/ui/UiBoxEffct.h"

namespace game::mainlv {

namespace {

using engine::AnimatorConditionMode;
using engine::TextAnchor;
using namespace ui;

/// "box" presents the box, the state "mian" opens it (played from its start by a tap), "open"
/// keeps it open.
std::shared_ptr<const engine::AnimatorController> BoxController() {
  // Built on the first call and shared from then on, so it must hold nothing that belongs to one
  // panel.
  static const auto controller = [] {
    engine::AnimatorControllerSettings s{.name = "box", .defaultState = "hidden"};
    s.parameters = {{"box"}, {"open"}};
    // No transition leads from "present" to "mian", so setting parameters alone never opens the
    // box: the state has to be played directly. "mian" then moves on only when its 0.6 seconds are
    // over and "open" is set. BoxLook compares these state names as strings, so a renamed state
    // would fall back to scale 1 with the lid on.
    s.states = {
        {.name = "hidden",
         .loop = true,
         .transitions = {{.destination = "present", .conditions = {{"box"}}}}},
        {.name = "present", .length = 1, .loop = true},
        {.name = "mian",
         .length = 0.6f,
         .transitions =
             {{.destination = "opened", .conditions = {{"open"}}, .hasExitTime = true, .exitTime = 1}}},
        {.name = "opened", .loop = true},
    };
    // Clearing "box" leads back to "hidden" from whatever state the box is in, which makes the
    // panel ready for the next box.
    s.anyStateTransitions = {
        {.destination = "hidden", .conditions = {{"box", AnimatorConditionMode::IfNot}}}};
    return engine::AnimatorController::Create(std::move(s));
  }();
  return controller;
}

/// One sparkle that flies off the box.
engine::Prefab Sparkle() {
  engine::Prefab prefab;
  prefab.name = "sparkle";
  prefab.build = [](engine::GameObject& root) {
    // The sparkle carries the same component as the object that holds its prefab in BuildReward,
    // but with this tag and with `intance` left unset.
    root.tag = "bum";
    auto& rt = root.AddComponent<engine::RectTransform>();
    rt.sizeDelta = {14, 14};
    auto& image = root.AddComponent<engine::Image>();
    image.sprite = UiSprites::Disc();
    image.color = Palette::kGold;
    // Sparkles fly over the panel's buttons and must not catch the taps meant for them.
    image.raycastTarget = false;
    root.AddComponent<UiBoxEffct>();
  };
  return prefab;
}

void BuildBox(engine::Scene& scene, engine::RectTransform& panel, UImanager& ui, engine::Animator& animator) {
  engine::RectTransform& box = UiNode(scene, "box", panel.transform(), {0.5f, 0.5f}, {0, 40}, {220, 200});
  Picture(box, Palette::kBoxViolet);
  engine::RectTransform& ribbon = UiNode(scene, "ribbon", box.transform(), {0.5f, 0.5f}, {0, 0}, {36, 200});
  // The ribbon, like the lid below, lies over the box. Neither takes taps, so they reach the box's
  // own picture and open it.
  Picture(ribbon, Palette::kGold).raycastTarget = false;
  Label(scene, box, "?", 110, TextAnchor::MiddleCenter);
  engine::RectTransform& lid = UiNode(scene, "lid", box.transform(), {0.5f, 1}, {0, 24}, {250, 60});
  Picture(lid, {0.55f, 0.28f, 0.85f, 1}).raycastTarget = false;
  // This button sits inside the panel, which is a button itself: a tap on the box opens it, while
  // one beside it closes the panel.
  engine::Button& tap = box.gameObject().AddComponent<engine::Button>();
  tap.keys.assign(kTapKeys.begin(), kTapKeys.end());
  OnClick(tap, ui, &UImanager::tabtothebox);
  BoxLook& look = box.gameObject().AddComponent<BoxLook>();
  // The animator sits on the panel and not on the box, so BoxLook has to be handed it.
  look.animator = animator;
  look.lid = &lid.gameObject();
}

// Builds the sparkles, the reward's text and the collect button, and hands each to `ui`. They are
// hidden one by one, apart from the panel, so showing the panel brings up the box alone and each
// of them has to be activated separately.
void BuildReward(engine::Scene& scene, engine::RectTransform& panel, UImanager& ui) {
  engine::RectTransform& effects =
      UiNode(scene, "imgshow", panel.transform(), {0.5f, 0.5f}, {0, 40}, {10, 10});
  // Placed at the same anchor and offset as the box, so the sparkles are centered on it.
  UiBoxEffct& sparkles = effects.gameObject().AddComponent<UiBoxEffct>();
  sparkles.intance = Sparkle();
  // The source must stay silent when the object is shown; the two possible clips are held by
  // RandomSound next to it.
  effects.gameObject().AddComponent<engine::AudioSource>().playOnAwake = false;
  RandomSound& chime = effects.gameObject().AddComponent<RandomSound>();
  chime.clips = {SoundClips::Get("Getitem"), SoundClips::Get("newhighscore")};
  ui.showieffcts = &effects.gameObject();
  effects.gameObject().SetActive(false);

  engine::Text& reward = Caption(scene, "yourrandumitembox", panel, "", 38, {0.5f, 0.5f}, {0, 236}, {520, 60},
                                 TextAnchor::MiddleCenter, skin::kGoldText);
  ui.yourrandumitembox = reward;
  reward.gameObject().SetActive(false);

  // Collect answers to the same keys as the box, but starts hidden, so at first only the box can
  // take them.
  engine::Button& collect = PillButton(scene, "showtexbox", panel, "Collect", {0.5f, 0.5f}, {0, -200},
                                       {300, 90}, skin::kGo, kTapKeys);
  OnClick(collect, ui, &UImanager::tabtoclosebox);
  ui.showtexbox = &collect.gameObject();
  collect.gameObject().SetActive(false);
}

}  // namespace

void BuildBoxPanel(engine::Scene& scene, engine::Transform& canvas, UImanager& ui) {
  engine::RectTransform& panel = Panel(scene, "panelbox", canvas, {0.02f, 0.03f, 0.08f, 0.78f});
  OnClick(panel.gameObject().AddComponent<engine::Button>(), ui, &UImanager::tabtoclosebox);
  Caption(scene, "title", panel, "Mystery box", 48, {0.5f, 0.5f}, {0, 330}, {480, 64});
  // The animator must exist before BuildBox, which stores it in BoxLook. `ui` gets the same one,
  // so what it plays is what the box shows.
  auto& animator = panel.gameObject().AddComponent<engine::Animator>();
  animator.SetController(BoxController());
  ui.boxanimation = animator;
  BuildBox(scene, panel, ui, animator);
  BuildReward(scene, panel, ui);
  ui.panelbox = &panel.gameObject();
  // Hidden last, once the children and their handlers are in place.
  panel.gameObject().SetActive(false);
}

}  // namespace game::mainlv
