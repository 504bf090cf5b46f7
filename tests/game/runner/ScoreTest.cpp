// Score and forward motion of the runner's physics step.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "fixtures/GameFixture.h"
#include "game/runner/Playermuving.h"
#include "game/ui/UImanager.h"

namespace game {
namespace {

using testing::GameFixture;

// At time scale 1 the factor is 3 * 1.3^3 = 6.591, so 100 units give 659.1, cut to 659. At 0.8 it
// is 3 * 1.1^3 = 3.993, and 100 units give 399.
TEST(Score, FollowsTheDistanceAndRescalesWithTheTimeScale) {
  struct Case {
    float units;
    float timeScale;
    int score;
  };
  // (units) * 3 * (time scale + 0.3)^3, truncated.
  const Case cases[] = {
      {100, 1, 659},      {1000, 1, 6590},   {100, 0.8f, 399},
      {1000, 0.8f, 3993}, {100, 1.05f, 738}, {1000, 1.05f, 7381},
  };
  GameFixture game(testing::kEmptyYard);
  Playermuving& runner = game.runner();
  // Score distance is measured from this origin and not from z 0, so the cases place the runner at
  // the origin plus their units.
  const float start = runner.savethetranformcheckformuvingvoin;
  for (const Case& c : cases) {
    engine::Vec3 p = runner.transform().position();
    p.z = start + c.units;
    runner.transform().SetPosition(p);
    runner.Getscore(c.timeScale);
    EXPECT_EQ(UImanager::distanceValue, c.score) << c.units << " units at time scale " << c.timeScale;
  }
}

TEST(Score, IsRecomputedEveryPhysicsStepWhilePlaying) {
  GameFixture game(testing::kEmptyYard);
  game.StartRun();
  Playermuving& runner = game.runner();
  const float before = runner.transform().position().z;
  game.Step(1);
  const float z = runner.transform().position().z;
  EXPECT_NEAR(z - before, Playermuving::speedmuving * 1.0f, 0.5f);
  // Computed before the step's move, so it lags one step (16 * 0.02 units) behind the position.
  const float distance = z - runner.savethetranformcheckformuvingvoin;
  // The upper bound uses the distance now, the lower one the distance a step earlier, 0.32 units
  // or about 2 points less. The extra 1 on both sides allows for truncation.
  EXPECT_LE(UImanager::distanceValue, static_cast<int>(distance * 6.591f) + 1);
  EXPECT_GE(UImanager::distanceValue, static_cast<int>((distance - 16 * 0.02f) * 6.591f) - 1);
}

TEST(Score, NeitherMotionNorScoreWhileNotPlayingOrPaused) {
  struct Case {
    const char* name;
    bool isplay;
    float timeScale;
  };
  const Case cases[] = {{"not playing", false, 1}, {"time scale 0", true, 0}};
  for (const Case& c : cases) {
    GameFixture game(testing::kEmptyYard);
    game.StartRun();
    const int score = UImanager::distanceValue;
    const float z = game.runner().transform().position().z;
    Playermuving::isplay = c.isplay;
    // A pace above zero makes sure that it is isplay or the time scale that keeps the runner
    // still, not a lack of speed.
    Playermuving::speedmuving = 15;
    engine::Time::SetTimeScale(c.timeScale);
    game.Step(1);
    EXPECT_NEAR(game.runner().transform().position().z, z, 1e-3f) << c.name;
    EXPECT_EQ(UImanager::distanceValue, score) << c.name;
  }
}

}  // namespace
}  // namespace game
