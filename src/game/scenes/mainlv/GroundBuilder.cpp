#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "game/scenes/YardScenery.h"
#include "game/scenes/mainlv/MainlvBuilders.h"
#include "game/track/YardGeometry.h"

namespace game::mainlv {

namespace {

using engine::GameObject;
using yard::kBlockLength;
using yard::kGroundTop;

/// The ground is laid in blocks of one track block's length: on one very long box the contact
/// normals lose precision and the runner drifts sideways.
constexpr int kGroundBlocks = 50;
/// Where the first block begins: behind the start, so that no seam lies under the waiting runner.
constexpr float kGroundStart = -60;

}  // namespace

void BuildGround(engine::Scene& scene) {
  GameObject& ground = scene.CreateObject("ground");
  for (int i = 0; i < kGroundBlocks; ++i) {
    GameObject& block = scene.CreateObject("groundblock", &ground.transform());
    // The runner's landing ends the jump animation on surfaces tagged "wall".
    block.tag = "wall";
    block.transform().SetPosition(
        {0, kGroundTop - 0.5f, kGroundStart + (static_cast<float>(i) + 0.5f) * kBlockLength});
    block.AddComponent<engine::BoxCollider>().SetSize({14, 1, kBlockLength});
  }
  // The yard's look, its ground level with the physical one.
  GameObject& scenery = scene.CreateObject("scenery");
  scenery.transform().SetPosition({0, kGroundTop, 0});
  for (int i = 0; i < kGroundBlocks; ++i) {
    yard::BuildStretch(scene, kGroundStart + static_cast<float>(i) * kBlockLength, i, &scenery.transform());
  }
  GameObject& lanes = scene.CreateObject("lanes");
  for (float x : yard::kLanes) {
    scene.CreateObject("lane", &lanes.transform()).transform().SetPosition({x, kGroundTop, 0});
  }
}

}  // namespace game::mainlv
