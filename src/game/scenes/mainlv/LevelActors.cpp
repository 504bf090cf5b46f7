/*
 * Builds the meshes, animator controllers and prefabs that the distance levels use. Each prefab
 * carries a build function that fills in an empty root object: model first, then colliders or
 * child objects, then behaviours. A flying chaser ties the parts together: its controller's timed
 * events call the FlyingMonster on the same object, which holds both the crate shown in the hand
 * and the prefab of the crate to drop. The controllers and the crate meshes are function statics,
 * built on first use and then shared.
 */
#include "game/scenes/mainlv/LevelActors.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/content/CharacterLook.h"
#include "game/content/CharacterRig.h"
#include "game/content/ContentMaterials.h"
#include "game/content/MeshBuilder.h"
#include "game/content/Palette.h"
#include "game/content/Props.h"
#include "game/content/RigAnimation.h"
#include "game/content/RigMotion.h"
#include "game/content/SoundClips.h"
#include "game/modes/EndPoint.h"
#include "game/modes/FlyingMonster.h"
#include "game/scenes/mainlv/FallToGround.h"
#include "game/scenes/mainlv/YardParts.h"
#include "game/track/YardGeometry.h"

namespace game::mainlv {

namespace {

using engine::GameObject;
using engine::Vec3;
using engine::Vec4;

/// The gate's trigger: the width of the yard between its walls, as high as a jump, and deep enough
/// that the obstacles standing right at the gate are cleared with it.
constexpr Vec3 kGateTriggerCenter{0, 3, 6};
// Around the gate's origin this spans x from -5 to 5, y from 0 to 6 and z from -4 to 16, so it
// reaches much further beyond the gate than before it.
constexpr Vec3 kGateTriggerSize{10, 6, 20};

engine::MeshRef GateLook() {
  MeshBuilder b;
  for (float x : {-4.1f, 4.1f}) {
    b.Box({0.5f, 6.4f, 0.5f}, Palette::kWhite, Pose({x, 3.2f, 0}));
    // Red bands centred at heights 0.6, 2.1, 3.6 and 5.1; being 0.04 wider than the post, they
    // stand out from it and their faces don't coincide.
    for (int i = 0; i < 4; ++i) {
      b.Box({0.54f, 0.4f, 0.54f}, Palette::kBarrierRed, Pose({x, 0.6f + 1.5f * static_cast<float>(i), 0}));
    }
  }
  // A chequered banner across the top.
  constexpr int kSquares = 16;
  // Sixteen squares of 0.5 span x from -4 to 4, running slightly into the posts, whose inner faces
  // are at 3.85. The two rows fill heights 5.3 to 6.3.
  for (int row = 0; row < 2; ++row) {
    for (int i = 0; i < kSquares; ++i) {
      // Adding the row shifts the pattern by one square: the lower row starts dark, the upper one
      // white.
      const bool dark = (i + row) % 2 == 0;
      b.Box({0.5f, 0.5f, 0.12f}, dark ? Palette::kBlack : Palette::kWhite,
            Pose({-3.75f + 0.5f * static_cast<float>(i), 5.55f + 0.5f * static_cast<float>(row), 0}));
    }
  }
  // The rails close the banner without a gap: this one ends at 5.3, where the squares begin, and
  // the next starts at 6.3.
  b.Box({8.7f, 0.16f, 0.2f}, Palette::kGold, Pose({0, 5.22f, 0}));
  b.Box({8.7f, 0.16f, 0.2f}, Palette::kGold, Pose({0, 6.38f, 0}));
  return b.Build();
}

engine::MeshRef CrateLook() {
  MeshBuilder b;
  b.Box({1.6f, 1.0f, 0.9f}, {0.62f, 0.40f, 0.20f, 1}, Pose({0, 0.5f, 0}));
  for (float y : {0.08f, 0.92f}) {
    b.Box({1.64f, 0.12f, 0.94f}, {0.42f, 0.26f, 0.12f, 1}, Pose({0, y, 0}));
  }
  // Five stripes of 0.32 cover the full 1.6 width, yellow at both ends, and stand out 0.03 from
  // the front and back.
  for (int i = 0; i < 5; ++i) {
    b.Box({0.32f, 0.2f, 0.96f}, i % 2 ? Palette::kBlack : Palette::kBarrierYellow,
          Pose({-0.64f + 0.32f * static_cast<float>(i), 0.5f, 0}));
  }
  return b.Build();
}

/// Calls `operation` of the FlyingMonster on the animator's object.
engine::AnimatorEvent ThrowEvent(float at, void (FlyingMonster::*operation)()) {
  // The monster is looked up when the event fires, from the animator that fired it, so one shared
  // controller can serve several chasers.
  return {.normalizedTime = at, .callback = [operation](engine::Animator& animator) {
            if (auto* chaser = animator.gameObject().GetComponent<FlyingMonster>()) (chaser->*operation)();
          }};
}

/// Hovers, then throws: the obstacle appears in the hand and leaves it; again every 3.6 s.
std::shared_ptr<const engine::AnimatorController> FlyingChaserController() {
  static const std::shared_ptr<const engine::AnimatorController> controller = [] {
    const std::string hover(NameOf(RigMotion::ShortFlight));
    const std::string toss(NameOf(RigMotion::Throw));
    engine::AnimatorControllerSettings s{.name = "flying chaser", .defaultState = hover};
    engine::AnimatorStateSettings hovering{.name = hover, .length = 2.8f};
    hovering.transitions = {{.destination = toss, .hasExitTime = true, .exitTime = 1, .duration = 0.15f}};
    engine::AnimatorStateSettings throwing{.name = toss, .length = 0.8f};
    throwing.transitions = {{.destination = hover, .hasExitTime = true, .exitTime = 1, .duration = 0.2f}};
    // In a throw of 0.8 s, the events fall at 0.12 s and 0.56 s; the crate must be in the hand
    // before it is let go.
    throwing.events = {ThrowEvent(0.15f, &FlyingMonster::HandHardleActive),
                       ThrowEvent(0.7f, &FlyingMonster::CreateHardle)};
    s.states = {std::move(hovering), std::move(throwing)};
    return engine::AnimatorController::Create(std::move(s));
  }();
  return controller;
}

}  // namespace

engine::Prefab FinishGate() {
  engine::Prefab prefab;
  prefab.name = "endDoor";
  prefab.position = {0, yard::kGroundTop, 0};
  prefab.build = [](GameObject& root) {
    Model(root, GateLook(), ContentMaterials::Glowing());
    auto& trigger = root.AddComponent<engine::BoxCollider>();
    trigger.SetCenter(kGateTriggerCenter);
    trigger.SetSize(kGateTriggerSize);
    trigger.SetTrigger(true);
    // Its own body, so that the obstacles standing at it (which have none) are heard too.
    root.AddComponent<engine::Rigidbody>().SetKinematic(true);
    root.AddComponent<EndPoint>();
  };
  return prefab;
}

engine::Prefab DroppedCrate() {
  engine::Prefab prefab;
  prefab.name = "hardle";
  prefab.build = [](GameObject& root) {
    static const engine::MeshRef look = CrateLook();
    Model(root, look, ContentMaterials::Plain());
    // The deadly front spans x from -0.8 to 0.8 and the side boxes continue from there to 1.0, so
    // they touch without overlapping.
    TaggedBox(root, "front", "die", {0, 0.5f, 0}, {1.6f, 1.0f, 0.4f});
    for (float side : {-1.0f, 1.0f}) {
      TaggedBox(root, "side", "thanhchan", {side * 0.9f, 0.5f, 0}, {0.2f, 1.0f, 1.0f});
    }
    // The crate's mesh and boxes start at height 0 of the root, so it rests on its base when the
    // origin lands.
    root.AddComponent<FallToGround>().groundY = yard::kGroundTop;
  };
  return prefab;
}

engine::Prefab FlyingChaser(const char* name, const CharacterLook& look) {
  engine::Prefab prefab;
  prefab.name = name;
  // The look is captured by value, because the prefab may be built long after the caller's
  // temporary is gone.
  prefab.build = [look](GameObject& root) {
    engine::Scene& scene = root.scene();
    root.tag = "MonsterFly";
    root.AddComponent<engine::Animator>().SetController(FlyingChaserController());
    CharacterRig& rig = CharacterRig::Build(scene, &root.transform(), look);
    rig.gameObject().AddComponent<RigAnimation>();
    // Offsets grow with the figure: at scale 1.4 the jetpack sits 1.75 up and 0.42 back.
    Model(rig.gameObject(), Props::Jetpack(), ContentMaterials::Glowing(),
          {0, 1.25f * look.scale, -0.3f * look.scale}, Vec3(0), "jetpack");
    GameObject& hand = scene.CreateObject("handHardle", &root.transform());
    hand.transform().SetLocalPosition({0.5f * look.scale, 1.2f * look.scale, 0.5f * look.scale});
    // Half size, so the 1.6 wide crate is 0.8 wide in the hand.
    hand.transform().SetLocalScale(Vec3(0.5f));
    static const engine::MeshRef crate = CrateLook();
    Model(hand, crate, ContentMaterials::Plain());
    hand.SetActive(false);

    // Must sit on the root beside the animator, since the throw events search only that object.
    FlyingMonster& chaser = root.AddComponent<FlyingMonster>();
    chaser.handHardle = &hand;
    chaser.hardle = DroppedCrate();
    auto& sound = root.AddComponent<engine::AudioSource>();
    sound.clip = SoundClips::Get("throw");
    sound.playOnAwake = false;
  };
  return prefab;
}

// A single looping state without transitions, so the cheer repeats for as long as this controller
// is in use.
std::shared_ptr<const engine::AnimatorController> CelebrationController() {
  static const std::shared_ptr<const engine::AnimatorController> controller = [] {
    const std::string cheer(NameOf(RigMotion::Celebrate));
    engine::AnimatorControllerSettings s{.name = "celebration", .defaultState = cheer};
    s.states = {{.name = cheer, .length = 1.2f, .loop = true}};
    return engine::AnimatorController::Create(std::move(s));
  }();
  return controller;
}

}  // namespace game::mainlv
