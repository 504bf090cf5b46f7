// The yard behind the menu: a stretch of track in daylight, a parked train, and the characters
// standing on the middle of the track, facing the camera.
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/content/CharacterLook.h"
#include "game/content/CharacterRig.h"
#include "game/content/ContentMaterials.h"
#include "game/content/MeshBuilder.h"
#include "game/content/Palette.h"
#include "game/content/Props.h"
#include "game/content/RigAnimation.h"
#include "game/content/RunnerAnimator.h"
#include "game/content/SoundClips.h"
#include "game/menu/ClothChange.h"
#include "game/menu/MainMenuController.h"
#include "game/scenes/YardScenery.h"
#include "game/scenes/mainmenu/ChosenMark.h"
#include "game/scenes/mainmenu/MenuBuilders.h"
#include "game/track/YardGeometry.h"

namespace game::mainmenu {

namespace {

using engine::GameObject;
using engine::Vec3;

/// Where the characters stand, by index: the first two side by side in front, the third (shown
/// only in the character panel) between them.
constexpr Vec3 kStands[] = {{-1.1f, 0, 5}, {1.1f, 0, 5}, {0, 0, 5}};
/// The camera, low in front of them, looking a little up the yard; they stand between the title and
/// the Play button.
constexpr Vec3 kCamera{0, 1.6f, -3};
constexpr Vec3 kLookAt{0, 0.5f, 5};

CharacterLook LookOf(int index) {
  switch (index) {
    case 0:
      return CharacterLook::Boy();
    case 1:
      return CharacterLook::Girl();
    default:
      return CharacterLook::Bear();
  }
}

/// A soft gold glow on the ground under a model.
void Glow(engine::Scene& scene, GameObject& model) {
  GameObject& glow = scene.CreateObject("chosen", &model.transform());
  glow.transform().SetLocalPosition({0, 0.14f, 0});
  MeshBuilder disc;
  disc.Disc(0.55f, 24, engine::Vec4(1));
  auto& look = glow.AddComponent<engine::MeshRenderer>(disc.Build(), ContentMaterials::Halo(Palette::kGold));
  look.castShadows = false;
  glow.AddComponent<ChosenMark>().character = model.name;
}

/// A padlock over a model's head.
GameObject& Padlock(engine::Scene& scene, GameObject& model) {
  MeshBuilder lock;
  lock.Box({0.34f, 0.28f, 0.12f}, Palette::kGold, Pose({0, 0, 0}));
  lock.Box({0.06f, 0.2f, 0.06f}, Palette::kSilver, Pose({-0.1f, 0.22f, 0}));
  lock.Box({0.06f, 0.2f, 0.06f}, Palette::kSilver, Pose({0.1f, 0.22f, 0}));
  lock.Box({0.26f, 0.06f, 0.06f}, Palette::kSilver, Pose({0, 0.32f, 0}));
  GameObject& mark = scene.CreateObject("Lock", &model.transform());
  mark.transform().SetLocalPosition({0, 2.2f, 0});
  mark.AddComponent<engine::MeshRenderer>(lock.Build(), ContentMaterials::Glowing());
  mark.SetActive(false);
  return mark;
}

GameObject& Character(engine::Scene& scene, GameObject& parent, int index) {
  CharacterRig& rig = CharacterRig::Build(scene, &parent.transform(), LookOf(index));
  GameObject& model = rig.gameObject();
  const Vec3 at = kStands[index];
  model.transform().SetLocalPosition({at.x, yard::kGroundTop, at.z});
  // Facing the camera, turned a little towards the middle.
  model.transform().SetLocalEulerAngles({0, 180 - at.x * 12, 0});
  model.AddComponent<engine::Animator>().SetController(RunnerAnimatorController());
  model.AddComponent<RigAnimation>();
  ClothChange& outfit = model.AddComponent<ClothChange>();
  outfit.playerMaterial = rig.material();
  outfit.dummayMaterial = std::make_shared<engine::Material>(*rig.material());
  for (engine::MeshRenderer* part : model.GetComponentsInChildren<engine::MeshRenderer>(true))
    outfit.meshRenderer.emplace_back(part);
  Glow(scene, model);
  return model;
}

}  // namespace

MenuYard BuildMenuYard(engine::Scene& scene, MainMenuController& menu) {
  yard::BuildDaylight(scene);
  yard::BuildStretch(scene, -20);
  yard::Place(scene, "train", Props::Train(), ContentMaterials::Plain(), {yard::kLeftLane, 0, 16});

  GameObject& view = scene.CreateObject("Main Camera");
  view.tag = "MainCamera";
  view.transform().SetPosition(kCamera);
  view.transform().LookAt(kLookAt);
  engine::Camera& camera = view.AddComponent<engine::Camera>();
  camera.fieldOfView = 50;
  camera.maxHorizontalFieldOfView = 70;
  camera.farClipPlane = 160;

  GameObject& player = scene.CreateObject("player");
  for (int i = 0; i < 3; ++i) {
    GameObject& model = Character(scene, player, i);
    menu.characters.emplace_back(&model);
    // The menu start shows the first two; the third waits for the character panel.
    if (i == 2) model.SetActive(false);
    if (i == 1) menu.Lock = &Padlock(scene, model);
  }

  GameObject& music = scene.CreateObject("audioManager");
  auto& source = music.AddComponent<engine::AudioSource>();
  source.clip = SoundClips::Get("backgroud");
  source.loop = true;
  source.volume = 0.45f;
  music.SetActive(false);
  menu.audioManager = &music;
  return {&view, &player};
}

}  // namespace game::mainmenu
