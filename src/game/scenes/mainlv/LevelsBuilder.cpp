// The campaign in the play scene: the level director, the distance levels' controller with its
// targets, actors, lightning and sound, the two other level kinds' controller objects, and the
// level's chaser figure that sets off with the runner.
#include <array>
#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/Avatar.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Button.h"
#include "game/content/CharacterLook.h"
#include "game/content/CharacterRig.h"
#include "game/content/ChaserAnimator.h"
#include "game/content/ContentMaterials.h"
#include "game/content/EnvironmentTextures.h"
#include "game/content/MeshBuilder.h"
#include "game/content/RigAnimation.h"
#include "game/content/SoundClips.h"
#include "game/modes/DistanceLevelManager.h"
#include "game/modes/EnemyController.h"
#include "game/modes/LevelManager.h"
#include "game/modes/LevelTable.h"
#include "game/runner/Camerafolow.h"
#include "game/runner/Playermuving.h"
#include "game/scenes/mainlv/LevelActors.h"
#include "game/scenes/mainlv/MainlvBuilders.h"
#include "game/track/YardGeometry.h"
#include "game/ui/StoredKeys.h"
#include "game/ui/UImanager.h"

namespace game::mainlv {

namespace {

using engine::GameObject;
using engine::Vec3;

/// The distance levels' targets in metres of run distance (the run display's score), by level.
/// The first is won by a new player in about a minute of the first run's pace; they rise through
/// the campaign. Entries of the other level kinds are never read.
constexpr std::array<int, leveltable::kLevelCount> kDistanceTargets = {
    1200, 1600, 2000, 2500, 0, 0, 0, 0, 0, 0,  //
    3000, 3500, 4000, 4500, 0, 0, 0, 0, 0, 0,  //
    5000, 6000, 7000, 8000, 0, 0, 0, 0, 0, 0,
};

std::vector<int> DistanceTargets() {
  std::vector<int> targets(kDistanceTargets.begin(), kDistanceTargets.end());
  const int shortcut = engine::SettingsStore::Current().GetInt(storedkey::DebugDistance);
  if (shortcut > 0) {
    for (int level = 0; level < leveltable::kLevelCount; ++level) {
      if (leveltable::KindOf(level) == leveltable::Kind::Distance)
        targets[static_cast<std::size_t>(level)] = shortcut;
    }
  }
  return targets;
}

CharacterLook Scaled(CharacterLook look, float scale) {
  look.scale = scale;
  return look;
}

/// A bolt of lightning in the sky ahead of the camera, shown while the lightning lasts.
GameObject& Lightning(engine::Scene& scene, engine::Transform& camera) {
  MeshBuilder bolt;
  const Vec3 points[] = {{0, 9, 0},       {1.2f, 6.5f, 0},  {-0.4f, 5.5f, 0},
                         {1.0f, 2.5f, 0}, {-0.6f, 1.5f, 0}, {0.6f, -1, 0}};
  for (int i = 0; i + 1 < 6; ++i) {
    const Vec3 a = points[i];
    const Vec3 b = points[i + 1];
    const Vec3 mid = (a + b) * 0.5f;
    const float length = glm::length(b - a);
    const float tilt = glm::degrees(std::atan2(b.x - a.x, a.y - b.y));
    bolt.Box({0.35f, length + 0.3f, 0.35f}, {0.85f, 0.92f, 1, 1}, Pose(mid, {0, 0, tilt}));
  }
  GameObject& flash = scene.CreateObject("huwaiLighting", &camera);
  flash.transform().SetLocalPosition({5, 3, 34});
  auto material = std::make_shared<engine::Material>();
  material->shading = engine::Material::Shading::Unlit;
  material->emission = Vec3(0.6f);
  auto& look = flash.AddComponent<engine::MeshRenderer>(bolt.Build(), material);
  look.castShadows = false;
  flash.SetActive(false);
  return flash;
}

GameObject& DistanceLevels(engine::Scene& scene, Playermuving& runner, const LevelScreens& screens) {
  GameObject& object = scene.CreateObject("DistanceLevelManager");
  Camerafolow* camera = scene.FindObjectOfType<Camerafolow>();
  // The lightning rolls the camera about the controller's own orientation: the camera's at the start.
  if (camera) object.transform().SetRotation(camera->transform().rotation());
  DistanceLevelManager& level = object.AddComponent<DistanceLevelManager>();
  level.Distance = DistanceTargets();
  level.instructionText = screens.instructionText;
  level.player = &runner.transform();
  level.endDoor = FinishGate();
  level.distanceLevelCompletePanel = screens.banner;
  level.levelCompleteText = screens.bannerText;
  level.celebrationAnimator = CelebrationController();
  level.Police = scene.Find("emty");
  level.scaryTeacher = FlyingChaser("scaryTeacher", Scaled(CharacterLook::Teacher(), 1.4f));
  level.siron = FlyingChaser("siron", Scaled(CharacterLook::Siren(), 1.4f));
  level.monsterMain = FlyingChaser("monsterMain", Scaled(CharacterLook::Monster(), 1.6f));
  if (camera) {
    level.cameraTransform = &camera->transform();
    level.huwaiLighting = &Lightning(scene, camera->transform());
  }
  level.dLight = scene.Find("Directional Light");
  auto& sound = object.AddComponent<engine::AudioSource>();
  sound.clip = SoundClips::Get("levelcomplete");
  sound.playOnAwake = false;
  object.SetActive(false);
  return object;
}

GameObject& Figure(engine::Scene& scene, GameObject& parent, const CharacterLook& look) {
  CharacterRig& rig = CharacterRig::Build(scene, &parent.transform(), look);
  rig.gameObject().AddComponent<RigAnimation>();
  rig.gameObject().SetActive(false);
  return rig.gameObject();
}

/// Beside the runner at its start, a step ahead to its right: it sets off as the player taps to
/// start, keeps pace for a few seconds and is gone.
void LevelChaser(engine::Scene& scene, Playermuving& runner) {
  GameObject& figure = scene.CreateObject("EnemyController");
  const Vec3 start = runner.transform().position();
  figure.transform().SetPosition({1.7f, yard::kGroundTop, start.z + 1.5f});
  figure.AddComponent<engine::Animator>().SetController(ChaserAnimatorController());
  EnemyController& chaser = figure.AddComponent<EnemyController>();
  chaser.siren = &Figure(scene, figure, CharacterLook::Siren());
  chaser.granny = &Figure(scene, figure, CharacterLook::Granny());
  chaser.monster = &Figure(scene, figure, CharacterLook::Monster());
  chaser.sirenAvatar = std::make_shared<engine::Avatar>(engine::Avatar{"siren"});
  chaser.grannyAvatar = std::make_shared<engine::Avatar>(engine::Avatar{"granny"});
  UImanager* ui = scene.FindObjectOfType<UImanager>();
  engine::Button* tap = ui && ui->tabToStart ? ui->tabToStart->GetComponent<engine::Button>() : nullptr;
  if (!tap) return;
  const engine::Handle<EnemyController> handle(chaser);
  const engine::Handle<GameObject> instruction = ui->showInstructionPanel;
  tap->onClick.AddListener([handle, instruction] {
    if (EnemyController* c = handle.get()) c->FollowEnemy();
    // The goal was read while waiting; the run itself needs the view.
    if (GameObject* panel = instruction.get()) panel->SetActive(false);
  });
}

}  // namespace

void BuildLevels(engine::Scene& scene, Playermuving& runner, const LevelScreens& screens) {
  LevelManager& director = scene.CreateObject("LevelManager").AddComponent<LevelManager>();
  director.DistanceLevelManager = &DistanceLevels(scene, runner, screens);
  // The rescue and monster levels' controllers come onto these objects.
  for (auto* slot : {&director.RescueLevelManager, &director.MonsterLevelManager}) {
    GameObject& object = scene.CreateObject(slot == &director.RescueLevelManager ? "RescueLevelManager"
                                                                                 : "MonsterLevelManager");
    object.SetActive(false);
    *slot = &object;
  }
  director.floorMaterial = ContentMaterials::Floor();
  director.cubewarldMaterial = ContentMaterials::Buildings();
  director.forestMaterial = ContentMaterials::Forest();
  for (int set = 0; set < EnvironmentTextures::kSetCount; ++set) {
    director.floorTexture.push_back(EnvironmentTextures::Get(set).floor);
    director.cubewarldTexture.push_back(EnvironmentTextures::Get(set).buildings);
    director.forestTexture.push_back(EnvironmentTextures::Get(set).forest);
  }
  LevelChaser(scene, runner);
}

}  // namespace game::mainlv
