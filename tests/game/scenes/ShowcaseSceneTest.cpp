/*
 * Runs the built "showcase" scene headless and checks it from the outside, in two tests with a
 * fixture of their own. The first builds the render list the main camera would draw and looks for
 * known names and tags in it. The second reads the on-screen texts and the slider, lets simulated
 * time pass, clicks the button, and compares what the label says with the motion the runner plays.
 * Both step half a second first, so that the scene has started before anything is read.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderList.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "fixtures/RuntimeFixture.h"
#include "game/content/RigAnimation.h"
#include "game/scenes/BuildList.h"
#include "game/scenes/ShowcaseDirector.h"

namespace game {
namespace {

// The reference scene builds headless, and the camera sees one of everything the game draws.
TEST(ShowcaseScene, TheCameraSeesOneOfEverything) {
  engine::testing::RuntimeFixture game({.buildList = BuildList(), .scene = "showcase"});
  game.Step(0.5);
  engine::RenderList list;
  // The aspect is width over height, 540 / 960 = 0.5625, a portrait view; a wider one would let in
  // objects at the sides that this view leaves out.
  list.Build(*engine::Camera::main(), 540.0f / 960.0f);
  std::multiset<std::string> seen;
  for (const auto& item : list.opaque()) {
    const engine::GameObject& go = item.renderer->gameObject();
    // A tagged object counts under its tag, an untagged one under its own name. The walk up the
    // parents adds plain names, so a prefab is found by its root's name even when only a nested
    // part has a renderer.
    seen.insert(go.CompareTag("Untagged") ? go.name : go.tag);
    for (const engine::Transform* t = go.transform().parent(); t; t = t->parent())
      seen.insert(t->gameObject().name);
  }
  for (const char* name : {"makeemtyshipdiemuving", "makeembars_smore", "makeembars_big", "makeembars_biger",
                           "makeembridge", "powerpoles", "track", "namcham", "iteamgiay", "x2coin", "bay",
                           "baycao", "van", "key", "hopqua", "nvchinh", "nvgirl", "nvgau", "chaser"}) {
    EXPECT_TRUE(seen.count(name)) << name << " is not in view";
  }
  // The multiset keeps duplicates, which is what makes a count of coins possible.
  EXPECT_GE(seen.count("coin"), 12u);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// Gives null for a missing panel, so the caller's assertion can report it.
const engine::Text* TextUnder(const char* name) {
  const engine::GameObject* panel = engine::GameObject::Find(name);
  return panel ? panel->GetComponentInChildren<engine::Text>() : nullptr;
}

// The run display counts up, its timer runs down, and the button moves the runner on to its next
// motion; left alone, the runner goes through every motion in turn.
TEST(ShowcaseScene, TheRunDisplayMovesAndTheButtonShowsTheNextMotion) {
  engine::testing::RuntimeFixture game({.buildList = BuildList(), .scene = "showcase"});
  game.Step(0.5);
  const engine::Text* coins = TextUnder("panelcoin");
  const engine::Text* score = TextUnder("distanceText");
  const engine::Text* motion = TextUnder("motion");
  const auto* timer = engine::GameObject::Find("timeriteambay")->GetComponent<engine::Slider>();
  ASSERT_TRUE(coins && score && motion && timer);
  const std::string coinsBefore = coins->text;
  const std::string scoreBefore = score->text;
  const float timerBefore = timer->value();
  game.Step(1.0);
  EXPECT_NE(coins->text, coinsBefore);
  EXPECT_EQ(coins->text.size(), 5u);
  EXPECT_NE(score->text, scoreBefore);
  EXPECT_EQ(score->text.size(), 6u);
  EXPECT_LT(timer->value(), timerBefore);

  const auto* runner = engine::GameObject::Find("nvchinh")->GetComponent<RigAnimation>();
  EXPECT_EQ(runner->motion(), RigMotion::Run);
  EXPECT_EQ(motion->text, "run");
  game.Click("btnnext");
  game.Step(0.2);
  EXPECT_EQ(motion->text, "jump");
  EXPECT_EQ(runner->motion(), RigMotion::Jump);

  std::set<RigMotion> seen;
  // Covers one whole cycle in eighths of a step, so a motion that lasts one step is sampled about
  // eight times wherever in the cycle the click left the runner.
  for (int i = 0; i < ShowcaseDirector::stepCount() * 8; ++i) {
    game.Step(ShowcaseDirector::kStepSeconds / 8);
    seen.insert(runner->motion());
  }
  EXPECT_EQ(seen.size(), std::size(kAllRigMotions)) << "every motion is shown";
}

}  // namespace
}  // namespace game
