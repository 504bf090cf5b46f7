#include <gtest/gtest.h>

#include <set>

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderList.h"
#include "fixtures/RuntimeFixture.h"
#include "game/scenes/BuildList.h"

namespace game {
namespace {

// The reference scene builds headless, and the camera sees one of everything the game draws.
TEST(ShowcaseScene, TheCameraSeesOneOfEverything) {
  engine::testing::RuntimeFixture game({.buildList = BuildList(), .scene = "showcase"});
  game.Step(0.5);
  engine::RenderList list;
  list.Build(*engine::Camera::main(), 540.0f / 960.0f);
  std::multiset<std::string> seen;
  for (const auto& item : list.opaque()) {
    const engine::GameObject& go = item.renderer->gameObject();
    seen.insert(go.CompareTag("Untagged") ? go.name : go.tag);
    for (const engine::Transform* t = go.transform().parent(); t; t = t->parent()) seen.insert(t->gameObject().name);
  }
  for (const char* name : {"makeemtyshipdiemuving", "makeembars_smore", "makeembars_big", "makeembars_biger",
                           "makeembridge", "powerpoles", "track", "namcham", "iteamgiay", "x2coin", "bay", "baycao",
                           "van", "key", "hopqua", "nvchinh", "nvgirl", "nvgau", "chaser"}) {
    EXPECT_TRUE(seen.count(name)) << name << " is not in view";
  }
  EXPECT_GE(seen.count("coin"), 12u);
}

}  // namespace
}  // namespace game
