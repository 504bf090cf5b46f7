// The new-high-score panel: the new best on a card that covers the results, and above it, in the
// sky, the player's character celebrating on a stage that slides in towards the camera (the decline
// cut the camera's view to 3 units, so nothing of the yard stands behind it).
#include <memory>
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/scenes/CharacterModel.h"
#include "game/scenes/UiBuilders.h"
#include "game/scenes/mainlv/panels/PanelShown.h"
#include "game/scenes/mainlv/panels/Panels.h"
#include "game/ui/NewHighscore.h"
#include "game/ui/StoredKeys.h"
#include "game/ui/UImanager.h"

namespace game::mainlv {

namespace {

using engine::TextAnchor;
using engine::Vec3;
using namespace ui;

constexpr std::string_view kCharacters[] = {storedkey::nvchinh, storedkey::nvgirl, storedkey::nvgau};
/// The stage rests this far in front of the camera, within the 3 units the results leave in view,
/// and slides in from beyond them; its models, arms raised, fit over the cards in landscape too.
constexpr float kRestDepth = 2.6f;
constexpr float kStartDepth = 3.4f;
constexpr float kFeetHeight = 0.2f;
constexpr float kModelScale = 0.33f;

std::shared_ptr<const engine::AnimatorController> CelebrateController() {
  static const auto controller = [] {
    engine::AnimatorControllerSettings s{.name = "showcase", .defaultState = "celebrate"};
    s.states = {{.name = "celebrate", .length = 1.2f, .loop = true}};
    return engine::AnimatorController::Create(std::move(s));
  }();
  return controller;
}

void BuildStage(engine::Scene& scene, UImanager& ui, engine::Transform& camera) {
  engine::GameObject& rest = scene.CreateObject("getnewPosition", &camera);
  // NewHighscore stops 1 unit short of its resting point.
  rest.transform().SetLocalPosition({0, kFeetHeight, kRestDepth - 1});
  engine::GameObject& stage = scene.CreateObject("opennewHideSocore", &camera);
  stage.transform().SetLocalPosition({0, kFeetHeight, kStartDepth});
  stage.AddComponent<NewHighscore>().getnewPosition = &rest.transform();
  engine::GameObject& list = scene.CreateObject("Lischaracter", &stage.transform());
  for (std::string_view name : kCharacters) {
    engine::GameObject& model = BuildCharacterModel(scene, list.transform(), name);
    model.transform().SetLocalPosition({0, 0, 0});
    model.transform().SetLocalEulerAngles({0, 180, 0});
    model.transform().SetLocalScale(Vec3(kModelScale));
    if (auto* animator = model.GetComponent<engine::Animator>())
      animator->SetController(CelebrateController());
    model.SetActive(false);
  }
  ui.opennewHideSocore = &stage;
  ui.Lischaracter = &list.transform();
  stage.SetActive(false);
}

}  // namespace

void BuildNewHighScorePanel(engine::Scene& scene, engine::Transform& canvas, UImanager& ui,
                            engine::Transform& camera) {
  BuildStage(scene, ui, camera);
  engine::RectTransform& panel = Panel(scene, "newcoinmaxmung", canvas);
  // Over the results, hiding them and keeping taps off them.
  engine::RectTransform& card =
      Card(scene, "card", panel, {0.5f, 0}, {0, 30}, {460, 500}, {0.10f, 0.13f, 0.24f, 1});
  card.GetComponent<engine::Image>()->raycastTarget = true;
  Caption(scene, "title", card, "New high score!", 44, {0.5f, 1}, {0, -56}, {440, 64},
          TextAnchor::MiddleCenter, skin::kGoldText);
  ui.newsoccoretxt = Caption(scene, "newsoccoretxt", card, "0", 72, {0.5f, 1}, {0, -170}, {440, 100});
  Caption(scene, "hint", card, "Your best run ever", 24, {0.5f, 1}, {0, -250}, {440, 34},
          TextAnchor::MiddleCenter, skin::kDimText);
  OnClick(PillButton(scene, "tabtabcontinued", card, "Tap to continue", {0.5f, 0}, {0, 40}, {400, 96},
                     skin::kGo, kTapKeys, 32),
          ui, &UImanager::tabtabcontinued);
  // Once the panel is up, the character takes the stage.
  const engine::Handle<UImanager> target(ui);
  panel.gameObject().AddComponent<PanelShown>().onShown.AddListener([target] {
    if (UImanager* u = target.get()) u->LoaDingcharacterOnshowNewHideSocore();
  });
  ui.newcoinmaxmung = &panel.gameObject();
  panel.gameObject().SetActive(false);
}

}  // namespace game::mainlv
