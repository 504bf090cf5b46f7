// The camera rig: the rig that follows the runner with the camera's anchor, the camera that sits
// there and turns to a look target ahead of the runner, the tracker that target hangs on, and the
// marker under the runner; and daylight.
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/content/ContentMaterials.h"
#include "game/content/MeshBuilder.h"
#include "game/runner/Camerafolow.h"
#include "game/runner/Effectswendie.h"
#include "game/runner/Perencamera.h"
#include "game/runner/Playermuving.h"
#include "game/runner/TagetLockAT.h"
#include "game/runner/checkposisonplayer.h"
#include "game/runner/shader.h"
#include "game/scenes/YardScenery.h"
#include "game/scenes/mainlv/MainlvBuilders.h"
#include "game/track/YardGeometry.h"

namespace game::mainlv {

namespace {

using engine::GameObject;
using engine::Vec3;

/// The rig stands `kRigHeight` above the runner; the camera's anchor sits above and ahead of the rig,
/// so that with the rig 10 behind the runner the camera is 6.5 behind and 5 up.
constexpr float kRigHeight = 2;
constexpr Vec3 kAnchor{0, 2.2f, 3.5f};
/// The camera looks at a point this far ahead of the runner, a little above its height.
constexpr Vec3 kLookAhead{0, 0.2f, 10};

/// The rig's opening: it waits, and once told to open plays for a moment; at its end play starts.
std::shared_ptr<const engine::AnimatorController> OpeningController() {
  static const std::shared_ptr<const engine::AnimatorController> controller = [] {
    engine::AnimatorControllerSettings s{.name = "opening", .defaultState = "wait"};
    s.parameters = {{"open", engine::AnimatorParameterType::Trigger}};
    engine::AnimatorStateSettings opening{.name = "opening", .length = 1.2f};
    opening.events.push_back({.normalizedTime = 1, .callback = [](engine::Animator& animator) {
                                if (auto* rig = animator.gameObject().GetComponent<Perencamera>())
                                  rig->playallgame();
                              }});
    s.states = {
        {.name = "wait", .loop = true, .transitions = {{.destination = "opening", .conditions = {{"open"}}}}},
        std::move(opening)};
    return engine::AnimatorController::Create(std::move(s));
  }();
  return controller;
}

/// A burst of light in front of the camera when a run goes on after a death or a crash.
engine::Prefab ContinueEffect() {
  engine::Prefab prefab;
  prefab.name = "continueeffect";
  prefab.build = [](GameObject& root) {
    engine::ParticleSystem::Settings ring;
    ring.maxParticles = 48;
    ring.burstOnAwake = 40;
    ring.lifetimeMin = 0.3f;
    ring.lifetimeMax = 0.6f;
    ring.speedMin = 4;
    ring.speedMax = 6;
    ring.startSize = 0.35f;
    ring.startColor = {0.6f, 0.95f, 1.0f, 1};
    ring.endColor = {0.2f, 0.6f, 1.0f, 0};
    ring.gravity = 0;
    ring.upward = 0;
    ring.additive = true;
    root.AddComponent<engine::ParticleSystem>(ring);
    root.AddComponent<Effectswendie>();
  };
  return prefab;
}

/// Streaks of wind about the camera during a long flight.
GameObject& FlightStreaks(engine::Scene& scene, engine::Transform& rig) {
  GameObject& streaks = scene.CreateObject("EffctsFly", &rig);
  streaks.transform().SetLocalPosition({0, 2, 14});
  engine::ParticleSystem::Settings wind;
  wind.maxParticles = 60;
  wind.rate = 40;
  wind.lifetimeMin = 0.3f;
  wind.lifetimeMax = 0.5f;
  wind.speedMin = 10;
  wind.speedMax = 16;
  wind.radius = 4;
  wind.startSize = 0.12f;
  wind.endSize = 0.04f;
  wind.startColor = {1, 1, 1, 0.8f};
  wind.endColor = {1, 1, 1, 0};
  wind.gravity = 0;
  wind.upward = 0;
  wind.additive = true;
  streaks.AddComponent<engine::ParticleSystem>(wind);
  streaks.SetActive(false);
  return streaks;
}

/// A soft dark disc under the runner, or up at roof height while it is high: where it will land,
/// readable also with shadows off.
void Marker(engine::Scene& scene, Playermuving& runner) {
  GameObject& marker = scene.CreateObject("shader");
  MeshBuilder disc;
  disc.Disc(0.5f, 20, {0, 0, 0, 1});
  auto& look = marker.AddComponent<engine::MeshRenderer>(disc.Build(),
                                                         ContentMaterials::Halo({0.05f, 0.05f, 0.08f, 1}));
  look.castShadows = false;
  marker.AddComponent<shader>().playertaget = &runner.transform();
}

}  // namespace

void BuildCamera(engine::Scene& scene, Playermuving& runner) {
  yard::BuildDaylight(scene);
  const Vec3 start = runner.transform().position();

  GameObject& tracker = scene.CreateObject("checkposisonplayer");
  tracker.transform().SetPosition({yard::kMiddleLane, start.y, start.z});
  tracker.AddComponent<checkposisonplayer>().taget = &runner.transform();
  GameObject& ahead = scene.CreateObject("lookahead", &tracker.transform());
  ahead.transform().SetLocalPosition(kLookAhead);
  GameObject& look = scene.CreateObject("TagetLockAT");
  look.transform().SetPosition(start + kLookAhead);
  look.AddComponent<TagetLockAT>().TAGETPLAYER = &ahead.transform();

  GameObject& rigObject = scene.CreateObject("Perencamera");
  rigObject.transform().SetPosition({start.x, start.y + kRigHeight, start.z - 10});
  Perencamera& rig = rigObject.AddComponent<Perencamera>();
  rig.target = &runner.transform();
  rig.height = kRigHeight;
  rig.EffctsFly = &FlightStreaks(scene, rigObject.transform());
  rigObject.AddComponent<engine::Animator>().SetController(OpeningController());
  GameObject& anchor = scene.CreateObject("folowtofly", &rigObject.transform());
  anchor.transform().SetLocalPosition(kAnchor);

  GameObject& camera = scene.CreateObject("Main Camera");
  camera.tag = "MainCamera";
  camera.transform().SetPosition(anchor.transform().position());
  camera.transform().LookAt(look.transform().position());
  engine::Camera& view = camera.AddComponent<engine::Camera>();
  view.fieldOfView = 62;
  view.maxHorizontalFieldOfView = 72;
  view.farClipPlane = 200;
  Camerafolow& follower = camera.AddComponent<Camerafolow>();
  follower.folowtofly = &anchor;
  follower.tagetlockat = &look.transform();
  follower.Effects = ContinueEffect();

  Marker(scene, runner);
}

}  // namespace game::mainlv
