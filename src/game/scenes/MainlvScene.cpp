#include "game/scenes/MainlvScene.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/runner/Playermuving.h"
#include "game/runner/SwipeControls.h"
#include "game/runner/input.h"
#include "game/scenes/DevRunStart.h"
#include "game/scenes/FollowCamera.h"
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
constexpr float kGroundLength = 4000;
constexpr float kLanes[] = {-2.5f, 0.0f, 2.5f};
/// Each character's model is named like its ownership key.
constexpr std::string_view kCharacters[] = {storedkey::nvchinh, storedkey::nvgirl, storedkey::nvgau};

void BuildGround(engine::Scene& scene) {
  GameObject& ground = scene.CreateObject("ground");
  // One long collider: seams between boxes would bump the runner.
  ground.transform().SetPosition({0, kGroundTop - 0.5f, kGroundLength / 2 - 100});
  ground.AddComponent<engine::BoxCollider>().SetSize({14, 1, kGroundLength});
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
  root.AddComponent<engine::Rigidbody>();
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
    GameObject& model = scene.CreateObject(std::string(name), &root.transform());
    model.transform().SetLocalPosition({0, -1, 0});
    model.AddComponent<engine::Animator>();
    runner.Allplayer.emplace_back(&model);
  }
  return runner;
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
  controls.AddComponent<DevRunStart>();

  GameObject& camera = scene.CreateObject("Main Camera");
  camera.AddComponent<FollowCamera>().target = &runner.transform();
}

}  // namespace game
