// Lane changes: the sideways push, the watcher that stops it after one lane width, the snap onto
// the lane centre, queued changes and the outer edges.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "fixtures/GameFixture.h"
#include "game/runner/Playermuving.h"

namespace game {
namespace {

using testing::GameFixture;
using testing::kOnLane;

void StartChange(Playermuving& runner, int direction) {
  runner.StartRoutine(direction > 0 ? runner.Muvingleft() : runner.Muvingright());
}

bool AtRestOn(const GameFixture& game, float lane) {
  return std::abs(game.runnerX() - lane) <= kOnLane && std::abs(game.runner().rb->velocity().x) <= kOnLane;
}

TEST(LaneChange, EndsOnTheNextLaneCentreInAboutOneSixthOfASecond) {
  struct Case {
    float from;
    int direction;  // +1 Muvingleft (towards +x), -1 Muvingright
    float to;
  };
  const Case cases[] = {{-2.5f, +1, 0}, {0, +1, 2.5f}, {0, -1, -2.5f}, {2.5f, -1, 0}};
  for (const Case& c : cases) {
    GameFixture game(testing::kEmptyYard);
    game.StartRun();
    Playermuving& runner = game.runner();
    game.PlaceRunner(c.from);
    game.StepFrames(2);
    ASSERT_TRUE(AtRestOn(game, c.from));

    StartChange(runner, c.direction);
    const double start = engine::Time::time();
    const bool arrived = game.StepUntil([&] { return AtRestOn(game, c.to); }, 1.0);
    ASSERT_TRUE(arrived) << "from " << c.from << " towards " << c.direction << ": at " << game.runnerX();
    // 2.5 units at 15 units/s take 0.167 s; the watcher looks every 0.02 s and the snap waits for the
    // next physics step.
    const double seconds = engine::Time::time() - start;
    EXPECT_GT(seconds, 0.15) << "from " << c.from;
    EXPECT_LT(seconds, 0.23) << "from " << c.from;
    game.Step(0.5);
    EXPECT_TRUE(AtRestOn(game, c.to)) << "stays on the lane from " << c.from << ", at " << game.runnerX();
  }
}

TEST(LaneChange, RefusedAtSpeedTenOrLess) {
  for (float speed : {10.0f, 5.0f, 0.0f}) {
    GameFixture game(testing::kEmptyYard);
    game.StartRun();
    Playermuving& runner = game.runner();
    Playermuving::speedmuving = speed;
    runner.StartRoutine(runner.Muvingleft());
    runner.StartRoutine(runner.Muvingright());
    game.Step(0.5);
    EXPECT_TRUE(AtRestOn(game, 0)) << "speed " << speed << ": at " << game.runnerX();
  }
}

TEST(LaneChange, SnapsToTheNearestLaneCentre) {
  struct Case {
    float x;
    float lane;
  };
  // On equal distances the lane towards -x wins.
  const Case cases[] = {{-1.25f, -2.5f}, {1.25f, 0},   {-2.4f, -2.5f}, {-3.4f, -2.5f},
                        {-0.3f, 0},      {1.3f, 2.5f}, {3.4f, 2.5f}};
  GameFixture game(testing::kEmptyYard);
  game.StartRun();
  for (const Case& c : cases) {
    game.PlaceRunner(c.x);
    game.Step(0.1);
    EXPECT_TRUE(AtRestOn(game, c.lane)) << "from " << c.x << ": at " << game.runnerX();
  }
}

TEST(LaneChange, QuickChangesQueueUpInsteadOfCancelling) {
  GameFixture game(testing::kEmptyYard);
  game.StartRun();
  Playermuving& runner = game.runner();
  game.PlaceRunner(-2.5f);
  game.StepFrames(2);
  StartChange(runner, +1);
  game.StepFrames(3);
  StartChange(runner, +1);
  game.Step(1);
  EXPECT_TRUE(AtRestOn(game, 2.5f)) << "at " << game.runnerX();
}

TEST(LaneChange, OuterEdgesHoldOnlyAfterAFlight) {
  struct Case {
    bool delayleftright;
    float from;
    int direction;
    bool movesOut;
  };
  const Case cases[] = {
      {true, 2.5f, +1, false},
      {true, -2.5f, -1, false},
      {false, 2.5f, +1, true},
      {false, -2.5f, -1, true},
  };
  for (const Case& c : cases) {
    GameFixture game(testing::kEmptyYard);
    game.StartRun();
    Playermuving& runner = game.runner();
    game.PlaceRunner(c.from);
    game.StepFrames(2);
    runner.delayleftright = c.delayleftright;
    StartChange(runner, c.direction);
    float nearest = 3.5f, furthest = 0;
    game.StepUntil(
        [&] {
          furthest = std::max(furthest, std::abs(game.runnerX()));
          return false;
        },
        0.15);
    game.StepUntil(
        [&] {
          nearest = std::min(nearest, std::abs(game.runnerX()));
          furthest = std::max(furthest, std::abs(game.runnerX()));
          return false;
        },
        0.5);
    if (c.movesOut) {
      // Out until the physics step's clamp holds it at 3.5, from which each step's sideways speed
      // carries it at most one step further before the next clamp.
      EXPECT_GE(nearest, 3.5f - kOnLane) << "from " << c.from;
      EXPECT_LE(furthest, 3.5f + runner.mainvectory * engine::Time::fixedDeltaTime() + kOnLane)
          << "from " << c.from;
    } else {
      EXPECT_LE(furthest, 2.5f + kOnLane) << "from " << c.from;
    }
  }
}

}  // namespace
}  // namespace game
