/*
 * Builds the runner as one root object holding the body, the capsule and Playermuving, with the
 * head trigger and the character models below it, and returns the component for later builders to
 * extend.
 */
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/runner/Playermuving.h"
#include "game/scenes/CharacterModel.h"
#include "game/scenes/mainlv/MainlvBuilders.h"
#include "game/track/YardGeometry.h"
#include "game/ui/StoredKeys.h"

namespace game::mainlv {

namespace {
using engine::GameObject;
/// Each character's model is named like its ownership key.
constexpr std::string_view kCharacters[] = {storedkey::nvchinh, storedkey::nvgirl, storedkey::nvgau};
}  // namespace

Playermuving& BuildRunner(engine::Scene& scene) {
  const engine::Vec3 start{yard::kMiddleLane, yard::kRunnerStartY, 0};
  // Created without a parent, so the runner's own movement does not carry it along; both start at
  // the same point.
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
  // With a height of 0.3 the box spans 0.45 to 0.75 above the root's origin.
  head.transform().SetLocalPosition({0, 0.6f, 0});
  auto& headBox = head.AddComponent<engine::BoxCollider>();
  headBox.SetSize({0.6f, 0.3f, 0.6f});
  headBox.SetTrigger(true);

  auto& runner = root.AddComponent<Playermuving>();
  runner.checkdie = &checkdie;
  // Order matters: BuildRunnerEquipment pairs entry i with its slot i, so index 1 must stay the
  // girl model or gear lands in another character's fields.
  for (std::string_view name : kCharacters) {
    runner.Allplayer.emplace_back(&BuildCharacterModel(scene, root.transform(), name));
  }
  return runner;
}

}  // namespace game::mainlv
