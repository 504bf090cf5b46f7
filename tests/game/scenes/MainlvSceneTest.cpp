// The play scene as built: the runner's parts, the character shown for the stored choice, and the
// camera that follows the run, and the start of a run.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "fixtures/GameFixture.h"
#include "game/runner/Camerafolow.h"
#include "game/runner/Playermuving.h"
#include "game/runner/SwipeControls.h"
#include "game/runner/input.h"
#include "game/ui/managerdata.h"

namespace game {
namespace {

using testing::GameFixture;

// Looks at the scene before any run is started, so the standing shape, the permission to jump and
// isplay being false are the state a run begins from.
TEST(MainlvScene, BuildsTheRunnerWithItsPartsAndTheControls) {
  GameFixture game;
  Playermuving& runner = game.runner();
  // The runner's stored handle has to be the body on its own object; otherwise a velocity set
  // through rb would move something else.
  EXPECT_EQ(runner.rb.get(), runner.GetComponent<engine::Rigidbody>());
  const auto* capsule = runner.GetComponent<engine::CapsuleCollider>();
  ASSERT_NE(capsule, nullptr);
  EXPECT_EQ(capsule->center(), Playermuving::kStandingShape.center);
  EXPECT_EQ(capsule->height(), Playermuving::kStandingShape.height);
  ASSERT_TRUE(runner.head);
  EXPECT_EQ(runner.head->name, "head");
  EXPECT_EQ(runner.head->transform().parent(), &runner.transform());
  EXPECT_TRUE(runner.checkdie);
  EXPECT_EQ(runner.Allplayer.size(), 3u);
  EXPECT_TRUE(runner.alowjupm);
  EXPECT_FALSE(Playermuving::isplay) << "waits for the start";

  EXPECT_NE(game.FindComponent<SwipeControls>(), nullptr);
  EXPECT_NE(game.FindComponent<input>(), nullptr);
  EXPECT_TRUE(managerdata::manager);
}

TEST(MainlvScene, ShowsTheStoredCharacter) {
  struct Case {
    const char* stored;
    const char* shown;
    bool logged;
  };
  const Case cases[] = {
      {"nvgirl", "nvgirl", false},
      {"nvgau", "nvgau", false},
      {"nvchinh", "nvchinh", false},
      // A name no model bears falls back to the first-run character rather than no model at all.
      {"nobody", "nvgirl", true},
  };
  for (const Case& c : cases) {
    // The choice is seeded before the scene comes up, because the model is picked while the runner
    // is being set up.
    GameFixture game("mainlv", [&](engine::SettingsStore& s) { s.SetString("nowcharacter", c.stored); });
    Playermuving& runner = game.runner();
    for (const auto& model : runner.Allplayer) {
      // Checks the hidden models as well as the shown one, so two characters visible at once would
      // fail.
      EXPECT_EQ(model->activeSelf(), model->name == c.shown) << c.stored << ": " << model->name;
    }
    ASSERT_TRUE(runner.playermodol) << c.stored;
    EXPECT_EQ(runner.playermodol->name, c.shown);
    // The animator has to be that of the model on show. If it belonged to a hidden one, flags such
    // as "jump" and "play" would be set with nothing to see.
    EXPECT_EQ(runner.animationPlayer.get(), runner.playermodol->GetComponent<engine::Animator>()) << c.stored;
    EXPECT_EQ(game.LogContains("no character model is named \"nobody\""), c.logged) << c.stored;
    // The fallback changes what is shown, not what is saved: "nobody" stays in the store although
    // "nvgirl" appears.
    EXPECT_EQ(game.store().GetString("nowcharacter"), c.stored) << "the stored choice is left alone";
  }
}

TEST(MainlvScene, TheCameraFollowsTheRunner) {
  GameFixture game(testing::kEmptyYard);
  game.StartRun();
  // Moves the runner off the middle lane. If it stayed at x 0, a camera that never moved sideways
  // would pass the x check too.
  game.PressKey(engine::Key::Right);
  // Time for the camera to catch up sideways; at 16 units/s the runner also covers about 48 units,
  // well over the 20 asked for at the end.
  game.Step(3);
  const auto* camera = game.FindComponent<Camerafolow>();
  ASSERT_NE(camera, nullptr);
  const engine::Vec3 runner = game.runner().transform().position();
  const engine::Vec3 at = camera->transform().position();
  // Behind and above the runner, come after it into its lane.
  EXPECT_NEAR(at.z, runner.z - 6.5f, 0.5f);
  EXPECT_NEAR(at.y, 5.0f, 0.3f);
  EXPECT_NEAR(at.x, runner.x, 0.3f);
  EXPECT_GT(runner.z, 20) << "the run went on";
}

TEST(MainlvScene, StartingARunHidesTheStartScreenAndSetsTheModelRunning) {
  GameFixture game;
  game.StartRun();
  // Find giving null stands for a panel that is not on show, as the next test relies on too when
  // it waits for "tabToStart" to appear.
  EXPECT_EQ(game.Find("tabToStart"), nullptr);
  EXPECT_EQ(game.Find("panelmain"), nullptr);
  EXPECT_NE(game.Find("panelcoin"), nullptr) << "the in-run display";
  ASSERT_TRUE(game.runner().animationPlayer);
  EXPECT_TRUE(game.runner().animationPlayer->GetBool("play"));
}

TEST(MainlvScene, ATapOnTheStartScreenStartsARunLikeReturn) {
  GameFixture game;
  // Sent before the start screen is up. It must be ignored and not kept for later, which the check
  // on "panelcoin" confirms once the start screen has appeared.
  game.Tap({270, 600});  // on the loading screen
  ASSERT_TRUE(game.StepUntil([&game] { return game.Find("tabToStart") != nullptr; }, 8));
  EXPECT_EQ(game.Find("panelcoin"), nullptr) << "the tap while loading started nothing";
  game.Tap({270, 600});  // anywhere but the start screen's buttons
  EXPECT_EQ(game.Find("tabToStart"), nullptr);
  // The tap leads to the opening first, and isplay comes on some time after it, so this waits
  // instead of checking at once.
  EXPECT_TRUE(game.StepUntil([] { return Playermuving::isplay; }, 3)) << "the opening";
  // The run counts as under way when the pace has passed 15 and the runner is beyond z 1, which
  // also meets the conditions for swipes to be accepted.
  EXPECT_TRUE(game.StepUntil(
      [&game] { return Playermuving::speedmuving > 15 && game.runner().transform().position().z > 1; }, 4.0));
}

}  // namespace
}  // namespace game
