// The track's fixed pool: the start area, the five single blocks, the template of the 40-unit pieces,
// the tutorial scenery, and the generator that moves them.
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"
#include "game/content/ContentMaterials.h"
#include "game/content/MeshBuilder.h"
#include "game/content/Palette.h"
#include "game/scenes/YardScenery.h"
#include "game/scenes/mainlv/MainlvBuilders.h"
#include "game/scenes/mainlv/YardParts.h"
#include "game/track/Makesupway.h"
#include "game/track/YardGeometry.h"

namespace game::mainlv {

namespace {

using engine::GameObject;
using engine::Vec3;
using engine::Vec4;
using yard::kGroundTop;

/// Where the blocks wait before the cycle first lays them: far behind the start, out of sight.
constexpr float kParked = -2000;

/// The ground of one block or piece: one collider per block, so that no seam lies inside it.
void Ground(GameObject& block, float length) {
  // The runner's landing ends the jump animation on surfaces tagged "wall".
  TaggedBox(block, "ground", "wall", {0, kGroundTop - 0.5f, length / 2}, {14, 1, length});
}

void Scenery(GameObject& block, int variant, float length) {
  GameObject& scenery = block.scene().CreateObject("scenery", &block.transform());
  scenery.transform().SetLocalPosition({0, kGroundTop, 0});
  yard::BuildStretch(block.scene(), 0, variant, &scenery.transform(), length);
}

GameObject& Block(engine::Scene& scene, const char* name, int variant, float z, bool shown) {
  GameObject& block = scene.CreateObject(name);
  block.transform().SetPosition({0, 0, z});
  Ground(block, yard::kBlockLength);
  Scenery(block, variant, yard::kBlockLength);
  block.SetActive(shown);
  return block;
}

/// The block without obstacle groups: a station, its zone telling the camera and the generator that
/// the runner is in it.
void Station(GameObject& block) {
  MeshBuilder platforms;
  for (float side : {-1.0f, 1.0f}) {
    platforms.Box({1.6f, 0.9f, 70}, Palette::kConcrete, Pose({side * 4.55f, 0.45f, 40}));
    platforms.Box({0.12f, 0.02f, 70}, Palette::kBarrierYellow, Pose({side * 3.78f, 0.91f, 40}));
    for (int i = 0; i < 5; ++i) {
      platforms.Cylinder(0.12f, 4.2f, 8, Palette::kPole,
                         Pose({side * 4.6f, 3.0f, 12 + 14.0f * static_cast<float>(i)}));
    }
    platforms.Box({2.2f, 0.18f, 70}, Palette::kTrainBlue, Pose({side * 4.4f, 5.1f, 40}));
  }
  Model(block, platforms.Build(), ContentMaterials::Plain(), {0, kGroundTop, 0}, Vec3(0), "station");
  TaggedBox(block, "zone", "backmap", {0, 4, 40}, {8, 12, 80}, true);
}

/// A tunnel under a hill: the camera keeps low inside it. Its roof is out of reach of any jump and
/// has no collider, so that flights pass over the hill.
void Tunnel(GameObject& block) {
  MeshBuilder tunnel;
  for (float side : {-1.0f, 1.0f})
    tunnel.Box({1.2f, 7.5f, 60}, Palette::kBrick, Pose({side * 5.4f, 3.75f, 40}));
  tunnel.Box({12, 1.2f, 60}, Palette::kBrick, Pose({0, 8.1f, 40}));
  tunnel.Box({13, 2.4f, 58}, Palette::kGrass, Pose({0, 9.9f, 40}));
  for (float z : {10.0f, 70.0f})
    tunnel.Box({11.2f, 0.6f, 0.8f}, Palette::kConcrete, Pose({0, 7.3f, z}));
  Model(block, tunnel.Build(), ContentMaterials::Plain(), {0, kGroundTop, 0}, Vec3(0), "tunnel");
  TaggedBox(block, "zone", "dowleft", {0, 3, 40}, {8, 8, 56}, true);
}

/// A wet stretch of the middle lane: running through it shows the runner's water slide.
void Puddle(GameObject& block) {
  MeshBuilder water;
  water.Box({2.2f, 0.04f, 12}, {0.25f, 0.55f, 0.85f, 1}, Pose({0, 0.03f, 46}));
  GameObject& puddle =
      Model(block, water.Build(), ContentMaterials::Glowing(), {0, kGroundTop, 0}, Vec3(0), "puddle");
  puddle.GetComponent<engine::MeshRenderer>()->castShadows = false;
  TaggedBox(block, "water", "water", {yard::kMiddleLane, 0.6f, 46}, {2, 1.6f, 12}, true);
}

/// An arrow in the board's plane (xy), pointing along +x turned by `degrees` about z.
void Arrow(MeshBuilder& board, Vec3 at, float degrees) {
  MeshBuilder arrow;
  arrow.Box({0.9f, 0.22f, 0.06f}, Palette::kWhite, Pose({-0.15f, 0, 0}));
  arrow.Box({0.55f, 0.22f, 0.06f}, Palette::kWhite, Pose({0.2f, 0.17f, 0}, {0, 0, -40}));
  arrow.Box({0.55f, 0.22f, 0.06f}, Palette::kWhite, Pose({0.2f, -0.17f, 0}, {0, 0, 40}));
  board.Merge(arrow, Pose(at, {0, 0, degrees}));
}

/// Signs over the first stretch of a first run, one per swipe: left, right, up (jump), down (roll).
/// They hang above any jump and have no collider.
GameObject& TutorialScenery(engine::Scene& scene) {
  GameObject& root = scene.CreateObject("Hwo to Play");
  const Vec4 colors[] = {Palette::kBoardCyan, Palette::kBoardCyan, Palette::kSneakerGreen,
                         Palette::kBarrierYellow};
  const float directions[] = {180, 0, 90, -90};
  for (int i = 0; i < 4; ++i) {
    MeshBuilder sign;
    for (float side : {-1.0f, 1.0f})
      sign.Box({0.18f, 6.6f, 0.18f}, Palette::kPole, Pose({side * 4.2f, 3.3f, 0}));
    sign.Box({8.6f, 0.2f, 0.2f}, Palette::kPole, Pose({0, 6.5f, 0}));
    sign.Box({1.8f, 1.4f, 0.1f}, colors[i], Pose({0, 5.6f, 0}));
    Arrow(sign, {0, 5.6f, -0.08f}, directions[i]);
    Model(root, sign.Build(), ContentMaterials::Plain(), {0, kGroundTop, 15 + 18.0f * static_cast<float>(i)},
          Vec3(0), "sign");
  }
  root.SetActive(false);
  return root;
}

engine::Prefab PieceTemplate() {
  engine::Prefab piece;
  piece.name = "mapmakesupway";
  piece.build = [](GameObject& root) {
    Ground(root, yard::kPieceLength);
    Scenery(root, 1, yard::kPieceLength);
  };
  return piece;
}

}  // namespace

Makesupway& BuildTrackPool(engine::Scene& scene) {
  // The start area behind the first block: never moved, never hidden.
  GameObject& start = scene.CreateObject("mainmap");
  start.transform().SetPosition({0, 0, -yard::kBlockLength});
  Ground(start, yard::kBlockLength);
  Scenery(start, 3, yard::kBlockLength);

  GameObject& generator = scene.CreateObject("makesupway");
  Makesupway& track = generator.AddComponent<Makesupway>();
  track.makesupway = &generator;
  track.Map1 = &Block(scene, "Map1", 0, kParked, false);
  track.Map2 = &Block(scene, "Map2", 2, kParked, false);
  GameObject& map5 = Block(scene, "Map5", 1, kParked - 200, false);
  Puddle(map5);
  track.Map5 = &map5;
  GameObject& tunnel = Block(scene, "Map6hamcho", 3, kParked - 400, false);
  Tunnel(tunnel);
  track.Map6hamcho = &tunnel;
  GameObject& station = Block(scene, "map4", 2, kParked - 600, false);
  Station(station);
  track.Map4 = &station;
  track.makesupwaymap3 = PieceTemplate();
  track.MapHowToPlay = &TutorialScenery(scene);
  return track;
}

}  // namespace game::mainlv
