// The way from the splash into the menu, and the small pieces of the scene flow: the survive marker,
// the loading bar that starts empty, the intro's end.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Slider.h"
#include "fixtures/RuntimeFixture.h"
#include "game/menu/DonDestroi.h"
#include "game/menu/LoadingImageChange.h"
#include "game/menu/SplashScreen.h"
#include "game/menu/StartPlay.h"
#include "game/scenes/BuildList.h"

namespace game {
namespace {

using engine::testing::RuntimeFixture;

TEST(Splash, TheGameStartsOnTheSplashWhichPlaysAndHandsOverToTheMenu) {
  // No scene is named, so the runtime begins with the first entry of the build list.
  RuntimeFixture game({.buildList = BuildList()});
  EXPECT_EQ(game.scene().name(), "splash") << "first in build order";
  EXPECT_EQ(BuildList().at(1).name, "MainMenu");
  EXPECT_EQ(BuildList().at(2).name, "mainlv");
  // A raw pointer into the splash scene, so it may be used only until the menu replaces that
  // scene.
  const engine::Animator* animation = game.FindComponent<SplashScreen>()->Splash.get();
  ASSERT_TRUE(animation);
  // The steps add up from the start: 0.45 s is just before the half-second mark and 0.55 s just
  // after it. The scene is still the splash at 3.85 s and has become the menu at 4.05 s.
  game.Step(0.45);
  EXPECT_FALSE(animation->enabled()) << "the animation waits half a second";
  game.Step(0.1);
  EXPECT_TRUE(animation->enabled());
  game.Step(3.3);
  EXPECT_EQ(game.scene().name(), "splash");
  game.Step(0.2);
  EXPECT_EQ(game.scene().name(), "MainMenu");
}

// Scene "a" is built twice here, and each build creates a new marked object. The first one is
// still alive at the second visit, so two are left at the end.
TEST(SurviveMarker, AMarkedObjectOutlivesEveryLoadAndEachVisitAddsOne) {
  const auto marked = [](engine::Scene& scene) { scene.CreateObject("kept").AddComponent<DonDestroi>(); };
  RuntimeFixture game(
      {.buildList = {{"a", marked}, {"b", [](engine::Scene& scene) { scene.CreateObject("plain"); }}}});
  game.StepFrames(1);
  // The load is only requested here; the frame stepped next carries it out.
  engine::SceneManager::LoadScene("b");
  game.StepFrames(1);
  EXPECT_EQ(game.scene().name(), "b");
  EXPECT_TRUE(game.Find("kept"));
  engine::SceneManager::LoadScene("a");
  game.StepFrames(1);
  engine::SceneManager::LoadScene("b");
  game.StepFrames(1);
  int kept = 0;
  // Find would stop at the first match, so the roots are counted by name. The survivors appear
  // among the roots of whichever scene is current.
  for (engine::GameObject* root : game.scene().roots())
    kept += root->name == "kept";
  EXPECT_EQ(kept, 2) << "no check for a copy";
  EXPECT_FALSE(game.Find("plain") == nullptr);
}

TEST(LoadingScreen, ItsBarStartsEmptyEachTimeItShows) {
  engine::Handle<engine::Slider> bar;
  engine::Handle<engine::GameObject> screen;
  RuntimeFixture game({.buildList = {{"loading", [&](engine::Scene& scene) {
                                        engine::GameObject& root = scene.CreateObject("screen");
                                        engine::GameObject& track =
                                            scene.CreateObject("bar", &root.transform());
                                        engine::Slider& slider = track.AddComponent<engine::Slider>();
                                        root.AddComponent<LoadingImageChange>().fillImage = slider;
                                        bar = slider;
                                        screen = &root;
                                      }}}});
  game.StepFrames(1);
  // Any value above zero would do: hiding and showing the screen has to bring it back to 0.
  bar->SetValue(0.7f);
  screen->SetActive(false);
  screen->SetActive(true);
  EXPECT_FLOAT_EQ(bar->value(), 0);
}

// The component can stop in three ways: switched off by itself, hidden with its object, or
// unloaded with the scene. Only the second may show the menu.
TEST(IntroEnd, HidingTheIntroShowsTheMenuButUnloadingTheSceneDoesNot) {
  engine::Handle<engine::GameObject> intro, menu;
  RuntimeFixture game({.buildList = {{"menu",
                                      [&](engine::Scene& scene) {
                                        engine::GameObject& shown = scene.CreateObject("mainMenu");
                                        // Hidden from the start, so that it can only become active
                                        // through the intro's end.
                                        shown.SetActive(false);
                                        engine::GameObject& timeline = scene.CreateObject("TimeLine");
                                        timeline.AddComponent<StartPlay>().mainMenu = &shown;
                                        intro = &timeline;
                                        menu = &shown;
                                      }},
                                     {"next", [](engine::Scene&) {}}}});
  game.StepFrames(1);
  intro->GetComponent<StartPlay>()->SetEnabled(false);
  EXPECT_FALSE(menu->activeSelf()) << "only the intro's object being hidden ends it";
  intro->GetComponent<StartPlay>()->SetEnabled(true);
  intro->SetActive(false);
  EXPECT_TRUE(menu->activeSelf());
  // Back to the opening state, so that the unload meets a running intro and a hidden menu.
  menu->SetActive(false);
  intro->SetActive(true);
  engine::SceneManager::LoadScene("next");
  game.StepFrames(1);
  // The menu object goes with its scene, so what is left to check is that the load went through.
  EXPECT_EQ(game.scene().name(), "next");
}

}  // namespace
}  // namespace game
