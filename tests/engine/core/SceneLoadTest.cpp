/*
 * Checks that scene loads are requests carried out at the end of a frame, and what lives through
 * them. Each test asks SceneManager for a load, steps one frame and then looks at the current
 * scene's name and objects. Handles follow objects that are expected to die in the switch.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneManager.h"
#include "fixtures/RuntimeFixture.h"

namespace engine {
namespace {

// List order sets the build index: first is 0 and second is 1.
testing::RuntimeFixture::Options TwoScenes() {
  return {.buildList = {{"first", [](Scene& s) { s.CreateObject("first-object"); }},
                        {"second", [](Scene& s) { s.CreateObject("second-object"); }}}};
}

TEST(SceneLoad, ByNameAndByIndexAtTheEndOfTheFrameKeepingSurvivors) {
  testing::RuntimeFixture game(TwoScenes());
  EXPECT_EQ(game.scene().name(), "first");
  GameObject& keeper = game.scene().CreateObject("keeper");
  // Only the parent is marked; its child is kept because it hangs beneath it.
  keeper.MarkSurvivesSceneLoads();
  GameObject& keptChild = game.scene().CreateObject("kept-child", &keeper.transform());
  Handle<GameObject> dropped(game.Find("first-object"));

  SceneManager::LoadScene("second");
  EXPECT_EQ(game.scene().name(), "first") << "loads wait for the end of the frame";
  game.StepFrames(1);
  EXPECT_EQ(game.scene().name(), "second");
  EXPECT_EQ(game.scene().buildIndex(), 1);
  EXPECT_FALSE(dropped);
  // Comparing addresses proves that the same objects were carried over, not rebuilt under the same
  // names.
  EXPECT_EQ(game.Find("keeper"), &keeper);
  EXPECT_EQ(game.Find("keeper/kept-child"), &keptChild);
  EXPECT_NE(game.Find("second-object"), nullptr);

  SceneManager::LoadScene(0);
  game.StepFrames(1);
  EXPECT_EQ(game.scene().name(), "first");
  EXPECT_EQ(game.Find("second-object"), nullptr);
  EXPECT_NE(game.Find("keeper"), nullptr);
}

TEST(SceneLoad, UnknownScenesAreLoggedAndIgnored) {
  testing::RuntimeFixture game(TwoScenes());
  SceneManager::LoadScene("nowhere");
  // Index 7 lies beyond the two scenes in the list. Neither bad request may unload the current
  // scene.
  SceneManager::LoadScene(7);
  game.StepFrames(1);
  EXPECT_EQ(game.scene().name(), "first");
  EXPECT_NE(game.Find("first-object"), nullptr);
  EXPECT_TRUE(game.LogContains("nowhere"));
}

TEST(SceneLoad, ReloadingTheSameSceneBuildsItAfresh) {
  testing::RuntimeFixture game(TwoScenes());
  Handle<GameObject> old(game.Find("first-object"));
  SceneManager::LoadScene("first");
  game.StepFrames(1);
  // The name is found again below, so the dead handle is what shows that the object is a new one.
  EXPECT_FALSE(old);
  EXPECT_NE(game.Find("first-object"), nullptr);
  // New objects carry this tag by default, so a count of one means no old object remained beside
  // the rebuilt one.
  EXPECT_EQ(game.scene().FindAllWithTag("Untagged").size(), 1u);
}

}  // namespace
}  // namespace engine
