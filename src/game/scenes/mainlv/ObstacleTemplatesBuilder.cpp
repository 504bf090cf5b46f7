// The obstacle templates the catalogue copies into the groups: barriers, bridges and the moving train.
// Each stands on the ground at the height its kind is placed at. A front hit is deadly ("die"); the
// sides of barriers, bridge towers and trains make a runner changing lanes stumble back ("thanhchan",
// "cau", "ship"); a train's roof can be landed and run on ("headship").
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "game/content/ContentMaterials.h"
#include "game/content/MeshBuilder.h"
#include "game/content/Palette.h"
#include "game/content/Props.h"
#include "game/scenes/mainlv/MainlvBuilders.h"
#include "game/scenes/mainlv/YardParts.h"
#include "game/track/Makesupway.h"
#include "game/track/Shipmuving.h"
#include "game/track/YardGeometry.h"

namespace game::mainlv {

namespace {

using engine::GameObject;
using engine::Vec3;
using engine::Vec4;

/// Heights the catalogue places each kind at (the origin of its template).
constexpr float kSmallY = 0.5f;
constexpr float kBigY = 1.4f;
constexpr float kHighY = 2.0f;
constexpr float kBridgeY = 2.4f;
/// The moving train stands on the ground when placed after power poles or a high barrier; after a
/// big barrier it is placed 0.6 lower and runs with its wheels sunk into the gravel.
constexpr float kTrainY = 2.0f;

/// Lane-wide obstacle: a deadly core `width` wide and `height` tall from `bottom` above the ground,
/// with stumble skins on both ends.
void BarrierColliders(GameObject& root, float templateY, float bottom, float height, float width, float depth,
                      const char* sideTag) {
  const float ground = GroundBelow(templateY);
  TaggedBox(root, "front", "die", {0, ground + bottom + height / 2, 0}, {width, height, depth});
  for (float side : {-1.0f, 1.0f}) {
    TaggedBox(root, "side", sideTag, {side * (width / 2 + 0.1f), ground + height / 2 + bottom / 2, 0},
              {0.2f, height + bottom, depth + 0.2f});
  }
}

/// A small barrier's look for each level: the board's colours change as the levels go on.
engine::MeshRef SmallBarrierLook(int level) {
  if (level % 3 == 0) return Props::SmallBarrier();
  const Vec4 stripe = level % 3 == 1 ? Palette::kBarrierYellow : Palette::kBarrierBlue;
  MeshBuilder b;
  for (float x : {-1.05f, 1.05f})
    b.Box({0.14f, 1.0f, 0.14f}, Palette::kWhite, Pose({x, 0.5f, 0}));
  for (int i = 0; i < 6; ++i) {
    b.Box({0.35f, 0.42f, 0.1f}, i % 2 ? Palette::kBlack : stripe,
          Pose({-0.875f + 0.35f * static_cast<float>(i), 0.72f, 0}));
  }
  return b.Build();
}

/// The hurdle stands this far beyond its template's origin, so that a coin the layouts put at the
/// origin lies just in front of it, where a runner taking off for the jump still sweeps it up.
constexpr float kHurdleAhead = 0.8f;

engine::Prefab SmallBarrier(int level) {
  engine::Prefab prefab;
  prefab.name = "makeembars_smore";
  engine::MeshRef look = SmallBarrierLook(level);
  prefab.build = [look](GameObject& root) {
    GameObject& hurdle = root.scene().CreateObject("hurdle", &root.transform());
    hurdle.transform().SetLocalPosition({0, 0, kHurdleAhead});
    Model(hurdle, look, ContentMaterials::Plain(), {0, GroundBelow(kSmallY), 0});
    // A knee-high hurdle: jumped over.
    BarrierColliders(hurdle, kSmallY, 0, 1.0f, 2.1f, 0.3f, "thanhchan");
  };
  return prefab;
}

engine::Prefab BigBarrier(int variant) {
  engine::Prefab prefab;
  prefab.name = "makeembars_big";
  prefab.build = [variant](GameObject& root) {
    Model(root, Props::BigBarrier(), ContentMaterials::Plain(), {0, GroundBelow(kBigY), 0});
    if (variant == 0) {
      // The one held back until level 3: a second bar lower down leaves less room to roll under.
      static const engine::MeshRef lowBar = [] {
        MeshBuilder bar;
        bar.Box({2.0f, 0.16f, 0.12f}, Palette::kBarrierRed, Pose({0, 1.3f, 0.02f}));
        return bar.Build();
      }();
      Model(root, lowBar, ContentMaterials::Plain(), {0, GroundBelow(kBigY), 0}, Vec3(0), "lowbar");
    }
    // A bar at head height on two posts: rolled under or jumped over.
    const float bottom = variant == 0 ? 1.22f : 1.4f;
    const float ground = GroundBelow(kBigY);
    TaggedBox(root, "front", "die", {0, ground + (bottom + 2.1f) / 2, 0}, {2.0f, 2.1f - bottom, 0.3f});
    for (float side : {-1.0f, 1.0f}) {
      TaggedBox(root, "side", "thanhchan", {side * 1.1f, ground + 1.1f, 0}, {0.22f, 2.2f, 0.5f});
    }
  };
  return prefab;
}

/// A tall board on two legs, its lower edge just above a rolling runner: rolled under, never jumped
/// (its top is beyond any jump). Coin rows of the layouts run under it.
engine::MeshRef HighBarrierLook() {
  MeshBuilder b;
  for (float x : {-1.15f, 1.15f}) {
    b.Box({0.16f, 3.7f, 0.16f}, Palette::kBlack, Pose({x, 1.85f, 0}));
    b.Box({0.4f, 0.1f, 0.6f}, Palette::kBlack, Pose({x, 0.05f, 0}));
  }
  for (int i = 0; i < 4; ++i) {
    b.Box({2.2f, 0.55f, 0.14f}, i % 2 ? Palette::kWhite : Palette::kBarrierBlue,
          Pose({0, 1.58f + 0.55f * static_cast<float>(i), 0}));
  }
  // Chevrons along the lower edge mark the gap to roll through.
  for (int i = 0; i < 8; ++i) {
    b.Box({0.275f, 0.18f, 0.16f}, i % 2 ? Palette::kBlack : Palette::kBarrierYellow,
          Pose({-0.9625f + 0.275f * static_cast<float>(i), 1.3f, 0}));
  }
  b.Sphere(0.2f, 4, 8, Palette::kBarrierRed, Pose({0, 3.65f, 0}));
  return b.Build();
}

engine::Prefab HighBarrier() {
  engine::Prefab prefab;
  prefab.name = "makeembars_biger";
  prefab.build = [](GameObject& root) {
    static const engine::MeshRef look = HighBarrierLook();
    Model(root, look, ContentMaterials::Plain(), {0, GroundBelow(kHighY), 0});
    const float ground = GroundBelow(kHighY);
    constexpr float kBottom = 1.21f;
    constexpr float kTop = 3.5f;
    TaggedBox(root, "front", "die", {0, ground + (kBottom + kTop) / 2, 0}, {2.2f, kTop - kBottom, 0.3f});
    for (float side : {-1.0f, 1.0f}) {
      TaggedBox(root, "side", "thanhchan", {side * 1.15f, ground + 1.85f, 0}, {0.22f, 3.7f, 0.5f});
    }
  };
  return prefab;
}

/// A footbridge over the yard whose stair tower comes down into one lane (x -2.5 or +2.5).
engine::Prefab Bridge(const char* name, float towerX) {
  engine::Prefab prefab;
  prefab.name = name;
  prefab.build = [towerX](GameObject& root) {
    const float ground = GroundBelow(kBridgeY);
    Model(root, Props::Bridge(), ContentMaterials::Plain(), {0, ground, 0});
    static const engine::MeshRef towerMesh = [] {
      MeshBuilder tower;
      tower.Box({2.2f, 4.5f, 2.4f}, Palette::kConcrete, Pose({0, 2.25f, 0}));
      for (int i = 0; i < 6; ++i) {
        tower.Box({2.24f, 0.1f, 2.44f}, Palette::kBrick, Pose({0, 0.4f + 0.7f * static_cast<float>(i), 0}));
      }
      tower.Box({2.24f, 0.7f, 0.1f}, Palette::kBarrierYellow, Pose({0, 1.0f, -1.22f}));
      return tower.Build();
    }();
    Model(root, towerMesh, ContentMaterials::Plain(), {towerX, ground, 0}, Vec3(0), "tower");

    const float height = 4.5f;
    TaggedBox(root, "front", "die", {towerX, ground + height / 2, 0}, {2.0f, height, 2.4f});
    for (float side : {-1.0f, 1.0f}) {
      TaggedBox(root, "side", "cau", {towerX + side * 1.1f, ground + height / 2, 0}, {0.2f, height, 2.6f});
    }
  };
  return prefab;
}

/// The train that drives towards the runner: everything that moves is under "tauchetdi", its nose at
/// the anchor and its body behind it (+z).
engine::Prefab MovingTrain() {
  engine::Prefab prefab;
  prefab.name = "makeemtyshipdiemuving";
  prefab.build = [](GameObject& root) {
    GameObject& moving = root.scene().CreateObject("tauchetdi", &root.transform());
    const float ground = GroundBelow(kTrainY);
    constexpr float kLength = 20;
    Model(moving, Props::Train(), ContentMaterials::Plain(), {0, ground, kLength / 2});
    TaggedBox(moving, "front", "die", {0, ground + 1.55f, 0.2f}, {2.3f, 3.1f, 0.4f});
    for (float side : {-1.0f, 1.0f}) {
      TaggedBox(moving, "side", "ship", {side * 1.2f, ground + 1.6f, kLength / 2 + 0.2f},
                {0.1f, 3.0f, kLength - 0.4f});
    }
    TaggedBox(moving, "roof", "headship", {0, ground + 3.23f, kLength / 2}, {2.3f, 0.2f, kLength});
    root.AddComponent<Shipmuving>();
  };
  return prefab;
}

/// Groups 4 and 6 have no layout of their own; the scene fills them, matching their coin layouts
/// (numbers are forward distances from the group's first object): group 4 is a row of hurdles across
/// all three lanes at 24 under the coin arcs, group 6 hurdles in the outer lanes at 15 and 49 beside
/// a free middle lane. Each starts with an empty anchor on the centre line, which the placement
/// measures from. Built far behind the start, like the other groups.
void FillSceneGroups(engine::Scene& scene, Makesupway& track) {
  struct Hurdle {
    int lane;
    float dz;
  };
  const std::vector<Hurdle> kGroups[2] = {
      {{0, 24}, {1, 24}, {2, 24}},
      {{0, 15}, {2, 15}, {0, 49}, {2, 49}},
  };
  constexpr float kBuiltAt = -1500;
  for (int i = 0; i < 2; ++i) {
    Makesupway::ObjectList& group = track.mapemty[i == 0 ? 3 : 5];
    GameObject& anchor = scene.CreateObject(i == 0 ? "mapemty4" : "mapemty6");
    anchor.transform().SetPosition({0, 0, kBuiltAt - 200.0f * static_cast<float>(i)});
    group.emplace_back(&anchor);
    for (const Hurdle& hurdle : kGroups[i]) {
      const Vec3 at{yard::kLanes[hurdle.lane], kSmallY, anchor.transform().position().z + hurdle.dz};
      group.emplace_back(&engine::Instantiate(track.makeembars_smore.front(), at, engine::Quat(1, 0, 0, 0)));
    }
  }
}

}  // namespace

void BuildObstacleTemplates(engine::Scene& scene, Makesupway& track) {
  // One small barrier per level, so that the stored level always finds one.
  constexpr int kLevels = 30;
  for (int level = 0; level < kLevels; ++level)
    track.makeembars_smore.push_back(SmallBarrier(level));
  for (int variant = 0; variant < 3; ++variant)
    track.makeembars_big.push_back(BigBarrier(variant));
  track.makeembars_biger = HighBarrier();
  track.makeembridgeleft = Bridge("makeembridgeleft", -2.5f);
  track.makeembridgerigh = Bridge("makeembridgerigh", 2.5f);
  track.makeemtyshipdiemuving = MovingTrain();
  FillSceneGroups(scene, track);
}

}  // namespace game::mainlv
