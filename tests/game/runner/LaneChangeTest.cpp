// Lane changes: the sideways push, the watcher that stops it after one lane width, the snap onto
// the lane centre, queued changes and the outer edges.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "fixtures/GameFixture.h"
#include "game/runner/Playermuving.h"

namespace game {
namespace {

using testing::GameFixture;

float X(const Playermuving& runner) { return runner.transform().position().x; }

void StartChange(Playermuving& runner, int direction) {
  runner.StartRoutine(direction > 0 ? runner.Muvingleft() : runner.Muvingright());
}

TEST(LaneChange, EndsOnTheNextLaneCentreInAboutOneSixthOfASecond) {
  struct Case {
    float from;
    int direction;  // +1 Muvingleft (towards +x), -1 Muvingright
    float to;
  };
  const Case cases[] = {{-2.5f, +1, 0}, {0, +1, 2.5f}, {0, -1, -2.5f}, {2.5f, -1, 0}};
  for (const Case& c : cases) {
    GameFixture game;
    game.StartRun();
    Playermuving& runner = game.runner();
    game.PlaceRunner(c.from);
    game.StepFrames(2);
    ASSERT_EQ(X(runner), c.from);

    StartChange(runner, c.direction);
    double seconds = 0;
    float widest = 0;
    const bool arrived = game.StepUntil(
        [&] {
          seconds += game.frameSeconds();
          widest = std::max(widest, std::abs(X(runner) - c.from));
          return X(runner) == c.to && runner.rb->velocity().x == 0;
        },
        1.0);
    ASSERT_TRUE(arrived) << "from " << c.from << " towards " << c.direction << ": at " << X(runner);
    // 2.5 units at 15 units/s is 0.167 s; the watcher looks every 0.02 s.
    EXPECT_GT(seconds, 0.15) << "from " << c.from;
    EXPECT_LT(seconds, 0.23) << "from " << c.from;
    EXPECT_LE(widest, 2.5f + 1e-4f) << "overshot from " << c.from;
    game.Step(0.5);
    EXPECT_EQ(X(runner), c.to) << "stays on the lane";
  }
}

TEST(LaneChange, RefusedAtSpeedTenOrLess) {
  for (float speed : {10.0f, 5.0f, 0.0f}) {
    GameFixture game;
    game.StartRun();
    Playermuving& runner = game.runner();
    Playermuving::speedmuving = speed;
    runner.StartRoutine(runner.Muvingleft());
    runner.StartRoutine(runner.Muvingright());
    game.Step(0.5);
    EXPECT_EQ(X(runner), 0) << "speed " << speed;
    EXPECT_EQ(runner.rb->velocity().x, 0) << "speed " << speed;
  }
}

TEST(LaneChange, SnapsToTheNearestLaneCentre) {
  struct Case {
    float x;
    float lane;
  };
  // On equal distances the lane towards -x wins.
  const Case cases[] = {{-1.25f, -2.5f}, {1.25f, 0}, {-2.4f, -2.5f}, {-3.4f, -2.5f},
                        {-0.3f, 0},      {1.3f, 2.5f}, {3.4f, 2.5f}};
  GameFixture game;
  game.StartRun();
  Playermuving& runner = game.runner();
  for (const Case& c : cases) {
    game.PlaceRunner(c.x);
    game.Step(0.1);
    EXPECT_EQ(X(runner), c.lane) << "from " << c.x;
  }
}

TEST(LaneChange, QuickChangesQueueUpInsteadOfCancelling) {
  GameFixture game;
  game.StartRun();
  Playermuving& runner = game.runner();
  game.PlaceRunner(-2.5f);
  game.StepFrames(2);
  StartChange(runner, +1);
  game.StepFrames(3);
  StartChange(runner, +1);
  game.Step(1);
  EXPECT_EQ(X(runner), 2.5f);
}

TEST(LaneChange, OuterEdgesHoldOnlyAfterAFlight) {
  struct Case {
    bool delayleftright;
    float from;
    int direction;
    float expected;  // while the change would still be running
  };
  const Case cases[] = {
      {true, 2.5f, +1, 2.5f},
      {true, -2.5f, -1, -2.5f},
      {false, 2.5f, +1, 3.5f},  // out until the clamp of the physics step holds it
      {false, -2.5f, -1, -3.5f},
  };
  for (const Case& c : cases) {
    GameFixture game;
    game.StartRun();
    Playermuving& runner = game.runner();
    game.PlaceRunner(c.from);
    game.StepFrames(2);
    runner.delayleftright = c.delayleftright;
    StartChange(runner, c.direction);
    game.Step(0.3);
    EXPECT_EQ(X(runner), c.expected) << "delayleftright " << c.delayleftright << " from " << c.from;
  }
}

}  // namespace
}  // namespace game
