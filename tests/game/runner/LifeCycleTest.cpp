// The run's life cycle on the runner and the camera rig: the opening, the start ramp, pause and
// resume, a continue, the reset after giving up, and the rig's height.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Key.h"
#include "engine/physics/Rigidbody.h"
#include "fixtures/GameFixture.h"
#include "game/runner/Perencamera.h"
#include "game/runner/Playermuving.h"
#include "game/track/Manageritem.h"
#include "game/ui/UImanager.h"

namespace game {
namespace {

using testing::GameFixture;

// Passed to the fixture as its store seed, so that the game treats the player as one who has
// played before. The time scale test below shows the difference: 0.8 with this seed, 0.6 without
// it.
void SeenFirstRun(engine::SettingsStore& s) {
  s.SetInt("hd", 1);
}

TEST(StartOfPlay, TheOpeningRunsAtFiveThenTheRampEndsAtSixteenAfterSeventeenSteps) {
  GameFixture game(testing::kEmptyYard, SeenFirstRun);
  game.TapToStart();
  EXPECT_TRUE(Playermuving::isplay);
  EXPECT_FLOAT_EQ(Playermuving::speedmuving, 5) << "the opening pace";
  EXPECT_FALSE(Perencamera::isfolowwenstartnew) << "the camera waits for the rig's opening";
  ASSERT_TRUE(game.StepUntil([] { return Perencamera::isfolowwenstartnew; }, 2));
  // The ramp adds 1 per step while the pace is 15 or less: 5, 6, ... 16.
  int steps = 0;
  // Advances one frame at a time to count the ramp. The limit of 40 turns a ramp that stalls below
  // 16 into a failed expectation instead of an endless loop.
  while (Playermuving::speedmuving < 16 && steps < 40) {
    game.StepFrames(1);
    ++steps;
  }
  EXPECT_FLOAT_EQ(Playermuving::speedmuving, 16);
  // Going from 5 to 16 takes 11 additions of 1, which is where the expected count comes from.
  EXPECT_NEAR(steps, 11, 1) << "frames left of the 17 steps (some ran with the first frame)";
  game.Step(0.5);
  EXPECT_FLOAT_EQ(Playermuving::speedmuving, 16) << "and stays";
  EXPECT_FALSE(Perencamera::managerscen->isfolowsoll) << "forward smoothing ends with the ramp";
  EXPECT_FLOAT_EQ(Perencamera::heightDamping2, 20);
}

TEST(StartOfPlay, AFirstTimePlayerPlaysAtTimeScaleSixTenthsOthersAtEightTenths) {
  // For a first-time player the seed is an empty function, so the store is left as the fixture
  // sets it up; otherwise SeenFirstRun fills it.
  for (const bool firstTime : {true, false}) {
    GameFixture game(testing::kEmptyYard,
                     firstTime ? std::function<void(engine::SettingsStore&)>() : SeenFirstRun);
    game.TapToStart();
    ASSERT_TRUE(game.StepUntil([] { return Perencamera::isfolowwenstartnew; }, 2));
    game.StepFrames(2);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), firstTime ? 0.6f : 0.8f);
    EXPECT_EQ(UImanager::uimanager->coinforuplv, 1000);
  }
}

TEST(StartOfPlay, ARestartAfterTheRunMovedOnTakesTheRigsOtherBranch) {
  GameFixture game(testing::kEmptyYard, SeenFirstRun);
  game.StartRun();
  game.Step(2);
  Playermuving& runner = game.runner();
  Perencamera& rig = *Perencamera::managerscen;
  const float z = runner.transform().position().z;
  // The rig's start is called a second time by hand, after 2 s of running, so it meets a runner
  // that is well past the starting point.
  rig.alow = true;
  rig.playallgame();
  game.StepFrames(1);
  // One frame has already run since the call, so the expected place is 5 back plus one frame of
  // travel at pace 16.
  EXPECT_NEAR(runner.transform().position().z, z - 5 + 16 * game.frameSeconds(), 0.5) << "moved 5 back";
  EXPECT_GT(rig.distance, 14);
  // The distance closes from 15 by 110 * 0.1 = 11, which leaves 4. The wait has to outlast all 110
  // steps, or the check would catch the camera still moving in.
  game.Step(2.5);
  EXPECT_NEAR(rig.distance, 4, 0.05) << "110 steps of 0.1 from 15";
  EXPECT_FLOAT_EQ(Playermuving::speedmuving, 16) << "the pace is left as it was";
}

TEST(PauseAndResume, TheCountdownHoldsEverythingAndTheEndResumesAtFifteenOrTwentyEight) {
  struct Case {
    float pace;  // when the pause came
    bool longFlight;
    float resumed;
  };
  // The pace before the pause is not what comes back: 16 and 5 both resume at 15, and 30 in a long
  // flight resumes at 28.
  const Case cases[] = {{16, false, 15}, {5, false, 15}, {30, true, 28}};
  for (const Case& c : cases) {
    GameFixture game(testing::kEmptyYard, SeenFirstRun);
    game.StartRun();
    game.Step(1);  // past the end of the rig's start
    Playermuving& runner = game.runner();
    Playermuving::speedmuving = c.pace;
    // The long flight exists here just as this flag, with no pickup taken; the resumed pace and
    // the gravity check below both depend on it.
    Manageritem::baylongcoin = c.longFlight;
    runner.PauseGame();
    EXPECT_FLOAT_EQ(Playermuving::speedmuving, 0);
    EXPECT_FALSE(runner.animationPlayer->enabled());
    // Taken after PauseGame, so that distance run before the pause does not count as movement
    // during the countdown.
    const float z = runner.transform().position().z;
    game.Step(0.5);
    EXPECT_NEAR(runner.transform().position().z, z, 0.01f) << "still during the countdown";
    runner.ExitPause();
    EXPECT_FLOAT_EQ(Playermuving::speedmuving, c.resumed) << "paused at " << c.pace;
    EXPECT_TRUE(runner.animationPlayer->enabled());
    EXPECT_EQ(runner.rb->useGravity(), !c.longFlight) << "a flight goes on without gravity";
  }
}

TEST(Continue, TheRunnerRisesWhereItDiedAndTheScoreGoesOn) {
  GameFixture game(testing::kEmptyYard, SeenFirstRun);
  game.StartRun();
  game.Step(2);
  Playermuving& runner = game.runner();
  runner.enterthedie();
  // Position and score are read after the death and before the continue, because playnowthehere
  // lifts the runner by 4 and the checks compare against the spot where it died.
  const engine::Vec3 at = runner.transform().position();
  const int score = UImanager::distanceValue;
  runner.playnowthehere();
  EXPECT_NEAR(runner.transform().position().y, at.y + 4, 0.01f);
  EXPECT_NEAR(runner.transform().position().z, at.z, 0.01f);
  EXPECT_FALSE(runner.animationPlayer->GetBool("die"));
  Playermuving::isplay = true;  // the track's reset does this
  game.Step(1);
  EXPECT_GT(UImanager::distanceValue, score) << "counted on from where it stood";
  EXPECT_GT(UImanager::distanceValue, static_cast<int>((runner.transform().position().z - at.z) * 6))
      << "not from 0";
}

TEST(GiveUp, TheScoreCountsFromWhereTheRunnerStandsHalfASecondLater) {
  GameFixture game(testing::kEmptyYard, SeenFirstRun);
  game.StartRun();
  game.Step(2);
  Playermuving& runner = game.runner();
  runner.enterthedie();
  const float start = runner.savethetranformcheckformuvingvoin;
  runner.StartRoutine(runner.playagain(0));
  // Two waits of 0.3 s straddle the half second: at 0.3 s the score's origin must be untouched, at
  // 0.6 s it must have moved to the runner's z. The middle lane is already reached at the first
  // look.
  game.Step(0.3);
  EXPECT_FLOAT_EQ(runner.savethetranformcheckformuvingvoin, start) << "not yet";
  EXPECT_NEAR(runner.transform().position().x, 0, 1e-3f) << "on the middle lane";
  game.Step(0.3);
  EXPECT_NEAR(runner.savethetranformcheckformuvingvoin, runner.transform().position().z, 0.01f);

  EXPECT_FALSE(Playermuving::isplay);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
}

TEST(CameraRig, TheRigsHeightFollowsTheRunnersHeight) {
  struct Case {
    float y;
    float height;  // 0: unchanged
  };
  // Zero marks a height the rig must leave alone. A runner at y 4.5 gives 2, one at y 6 gives 1,
  // and one at y 3 changes nothing.
  const Case cases[] = {{4.5f, 2}, {6, 1}, {3, 0}};
  for (const Case& c : cases) {
    GameFixture game(testing::kEmptyYard, SeenFirstRun);
    game.StartRun();
    Perencamera& rig = *Perencamera::managerscen;
    // A value that no case expects the rig to set, so an untouched height can be told from one
    // written as 1 or 2.
    rig.height = 0.25f;
    Playermuving& runner = game.runner();
    // Gravity off and velocity zeroed hold the runner at the case's y during the single frame in
    // which the rig reads it.
    runner.rb->SetUseGravity(false);
    engine::Vec3 p = runner.transform().position();
    p.y = c.y;
    runner.transform().SetPosition(p);
    runner.rb->SetVelocity({0, 0, 0});
    game.StepFrames(1);
    EXPECT_FLOAT_EQ(rig.height, c.height == 0 ? 0.25f : c.height) << "runner at y " << c.y;
  }
}

}  // namespace
}  // namespace game
