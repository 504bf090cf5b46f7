// Misuse of the runtime stops the program with a message in every build, NDEBUG ones included,
// instead of a null dereference somewhere later.
#include <gtest/gtest.h>

#include <functional>

#include "engine/anim/AnimatorSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/ui/UiSystem.h"
#include "fixtures/RuntimeFixture.h"

namespace engine {
namespace {

// One scene with nothing in it, for tests that just need a living runtime.
testing::RuntimeFixture::Options Empty() {
  return {.buildList = {{"test", [](Scene&) {}}}};
}

class LoudFailure : public ::testing::Test {
 protected:
  // Each death test runs in a fresh process, whatever threads this one has started.
  void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

// No fixture is built here, so each accessor is called while no runtime exists and must stop the
// program itself.
TEST_F(LoudFailure, TheRuntimesPartsAskedForWithNoRuntimeRunning) {
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"Scene", [] { Scene::Current(); }},
      {"SceneManager", [] { SceneManager::Current(); }},
      {"PhysicsWorld", [] { PhysicsWorld::Current(); }},
      {"AudioSystem", [] { AudioSystem::Current(); }},
      {"AnimatorSystem", [] { AnimatorSystem::Current(); }},
      {"RoutineScheduler", [] { RoutineScheduler::Current(); }},
      {"UiSystem", [] { UiSystem::Current(); }},
  };
  for (const auto& [name, ask] : cases) {
    // The message is matched as a regular expression, and the two dots stand for the parentheses
    // after Current, which would otherwise form a group.
    EXPECT_DEATH(ask(), std::string("Fatal: ") + name + "::Current.. with no runtime running") << name;
  }
}

TEST_F(LoudFailure, ASecondRuntimeWhileOneLives) {
  testing::RuntimeFixture first(Empty());
  // The second fixture is built inside the death statement, so the failure ends the child process
  // and leaves the first runtime here running.
  EXPECT_DEATH(testing::RuntimeFixture second(Empty()), "Fatal: a second [A-Za-z]+ while one lives");
}

TEST_F(LoudFailure, AHandleUsedAfterItsTargetDied) {
  testing::RuntimeFixture game(Empty());
  GameObject& go = game.scene().CreateObject("doomed");
  Handle<GameObject> handle(go);
  // While the target lives, both operators reach the same object, which shows that the later
  // deaths come from its destruction.
  EXPECT_EQ(&*handle, &go);
  EXPECT_EQ(handle->name, "doomed");
  Destroy(go);
  game.StepFrames(1);
  // The frame above carried out the destruction. If the handle still read as alive, the death
  // checks below would prove nothing.
  ASSERT_FALSE(handle);
  EXPECT_DEATH(*handle, "Fatal: a Handle used after its target was destroyed");
  EXPECT_DEATH(handle->name, "Fatal: a Handle used after its target was destroyed");
  // A handle that was never set fails the same way as one whose target died.
  EXPECT_DEATH(*Handle<GameObject>(),
               "Fatal: a Handle used after its target was destroyed .or one never set");
}

}  // namespace
}  // namespace engine
