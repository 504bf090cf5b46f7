#include "game/scenes/MainlvScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/UiSprites.h"
#include "game/runner/Playermuving.h"
#include "game/runner/SwipeControls.h"
#include "game/runner/input.h"
#include "game/scenes/CharacterModel.h"
#include "game/scenes/DevRunStart.h"
#include "game/scenes/FollowCamera.h"
#include "game/scenes/YardScenery.h"
#include "game/track/Manageritem.h"
#include "game/ui/StoredKeys.h"
#include "game/ui/UImanager.h"
#include "game/ui/managerdata.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Vec3;

/// The standing capsule's bottom is 0.965 below the runner's origin, and the runner stands at y 0.8.
constexpr float kGroundTop = 0.8f - 0.965f;
/// The ground is laid in blocks of one track block's length: on one very long box the contact
/// normals lose precision and the runner drifts sideways.
constexpr float kGroundBlock = 80;
constexpr int kGroundBlocks = 50;
/// Where the first block begins: behind the start, so that no seam lies under the waiting runner.
constexpr float kGroundStart = -60;
using yard::kLanes;
/// Each character's model is named like its ownership key.
constexpr std::string_view kCharacters[] = {storedkey::nvchinh, storedkey::nvgirl, storedkey::nvgau};

void BuildGround(engine::Scene& scene) {
  GameObject& ground = scene.CreateObject("ground");
  for (int i = 0; i < kGroundBlocks; ++i) {
    GameObject& block = scene.CreateObject("groundblock", &ground.transform());
    // The runner's landing ends the jump animation on surfaces tagged "wall".
    block.tag = "wall";
    block.transform().SetPosition(
        {0, kGroundTop - 0.5f, kGroundStart + (static_cast<float>(i) + 0.5f) * kGroundBlock});
    block.AddComponent<engine::BoxCollider>().SetSize({14, 1, kGroundBlock});
  }
  // The yard's look, its ground level with the physical one.
  static_assert(kGroundBlock == yard::kStretchLength);
  GameObject& scenery = scene.CreateObject("scenery");
  scenery.transform().SetPosition({0, kGroundTop, 0});
  for (int i = 0; i < kGroundBlocks; ++i) {
    yard::BuildStretch(scene, kGroundStart + static_cast<float>(i) * kGroundBlock, i, &scenery.transform());
  }
  GameObject& lanes = scene.CreateObject("lanes");
  for (float x : kLanes) {
    scene.CreateObject("lane", &lanes.transform()).transform().SetPosition({x, kGroundTop, 0});
  }
}

Playermuving& BuildRunner(engine::Scene& scene) {
  const Vec3 start{0, 0.8f, 0};
  GameObject& checkdie = scene.CreateObject("checkdie");
  checkdie.transform().SetPosition(start);

  GameObject& root = scene.CreateObject("Player");
  root.tag = "Player";
  root.transform().SetPosition(start);
  // The runner never tips over: contacts must not turn its capsule.
  root.AddComponent<engine::Rigidbody>().SetFreezeRotation(true);
  auto& capsule = root.AddComponent<engine::CapsuleCollider>();
  capsule.SetCenter(Playermuving::kStandingShape.center);
  capsule.SetRadius(Playermuving::kStandingShape.radius);
  capsule.SetHeight(Playermuving::kStandingShape.height);

  GameObject& head = scene.CreateObject("head", &root.transform());
  head.transform().SetLocalPosition({0, 0.6f, 0});
  auto& headBox = head.AddComponent<engine::BoxCollider>();
  headBox.SetSize({0.6f, 0.3f, 0.6f});
  headBox.SetTrigger(true);

  auto& runner = root.AddComponent<Playermuving>();
  runner.checkdie = &checkdie;
  for (std::string_view name : kCharacters) {
    runner.Allplayer.emplace_back(&BuildCharacterModel(scene, root.transform(), name));
  }
  return runner;
}

/// A pill near the bottom of the screen saying how to start a run, until the run display exists.
GameObject& BuildStartHint(engine::Scene& scene) {
  GameObject& root = scene.CreateObject("Canvas");
  engine::Canvas& canvas = root.AddComponent<engine::Canvas>();
  canvas.referenceResolution = {540, 960};
  canvas.matchWidthOrHeight = 1;
  GameObject& pill = scene.CreateObject("starthint", &root.transform());
  auto& box = pill.AddComponent<engine::RectTransform>();
  box.anchorMin = box.anchorMax = box.pivot = {0.5f, 0};
  box.anchoredPosition = {0, 40};
  box.sizeDelta = {360, 64};
  auto& back = pill.AddComponent<engine::Image>();
  back.color = {0.05f, 0.07f, 0.12f, 0.72f};
  back.sprite = UiSprites::Pill();
  GameObject& label = scene.CreateObject("Text", &pill.transform());
  auto& area = label.AddComponent<engine::RectTransform>();
  area.anchorMin = {0, 0};
  area.anchorMax = {1, 1};
  auto& text = label.AddComponent<engine::Text>();
  text.text = "Press Return to run";
  text.fontSize = 30;
  text.bold = true;
  text.alignment = engine::TextAnchor::MiddleCenter;
  text.color = {1, 1, 1, 1};
  text.raycastTarget = false;
  return pill;
}

}  // namespace

void BuildMainlv(engine::Scene& scene) {
  scene.CreateObject("managerdata").AddComponent<managerdata>();
  scene.CreateObject("Manageritem").AddComponent<Manageritem>();
  scene.CreateObject("UImanager").AddComponent<UImanager>();
  BuildGround(scene);
  Playermuving& runner = BuildRunner(scene);

  GameObject& controls = scene.CreateObject("controls");
  controls.AddComponent<SwipeControls>();
  controls.AddComponent<input>();
  controls.AddComponent<DevRunStart>().hint = &BuildStartHint(scene);

  yard::BuildDaylight(scene);
  GameObject& camera = scene.CreateObject("Main Camera");
  camera.tag = "MainCamera";
  auto& follow = camera.AddComponent<FollowCamera>();
  follow.target = &runner.transform();
  // Behind and above the runner, as the showcase frames it.
  follow.offset = {0, 5.0f, -6.5f};
  follow.lookAhead = {0, 1.0f, 10};
  engine::Camera& view = camera.AddComponent<engine::Camera>();
  view.fieldOfView = 62;
  view.maxHorizontalFieldOfView = 72;
  view.farClipPlane = 200;
}

}  // namespace game
