// The autopilot's runner model against the runner itself: each case swipes through the autopilot's
// finger on an empty yard, and frame by frame the model must put the runner where it is, with the
// shape it has. A change to the runner's moves shows here before it makes the autopilot misjudge.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "fixtures/GameFixture.h"
#include "game/autopilot/Finger.h"
#include "game/autopilot/RunnerModel.h"
#include "game/runner/Playermuving.h"
#include "game/track/YardGeometry.h"

namespace game::autopilot {
namespace {

using testing::GameFixture;

/// A swipe and the frame whose Update recognises it (frame 1 is the first frame of the case).
struct Swipe {
  int frame;
  Move move;
};

struct Case {
  const char* name;
  std::vector<Swipe> swipes;
  /// The runner's lane at the start (0 to 2).
  int lane = 1;
};

/// The runner on the middle lane of an empty yard, running, after a first jump (which sets the
/// gravity every later jump has).
class RunningRunner {
 public:
  explicit RunningRunner(int lane) : game_(testing::kEmptyYard) {
    game_.StartRun();
    game_.PressKey(engine::Key::Up);
    game_.Step(1.5);
    if (lane != 1) {
      game_.PlaceRunner(yard::kLanes[lane]);
      game_.Step(0.2);
    }
  }
  GameFixture& game() { return game_; }
  Playermuving& runner() { return game_.runner(); }

 private:
  GameFixture game_;
};

bool Low(const Playermuving& runner) {
  return runner.GetComponent<engine::CapsuleCollider>()->height() <
         Playermuving::kStandingShape.height - 0.1f;
}

TEST(RunnerModel, FollowsTheRunnerThroughEachMove) {
  const Case cases[] = {
      {"jump", {{2, Move::Jump}}},
      {"roll", {{2, Move::Roll}}},
      {"right", {{2, Move::Right}}},
      {"left", {{2, Move::Left}}},
      {"roll in the air", {{2, Move::Jump}, {12, Move::Roll}}},
      {"lane change in the air, stopped at its height", {{2, Move::Jump}, {22, Move::Right}}},
      {"lane change slowed by a hard landing", {{2, Move::Jump}, {12, Move::Roll}, {18, Move::Right}}},
      {"lane change while rolling", {{2, Move::Roll}, {6, Move::Left}}},
      {"back and forth", {{2, Move::Left}, {16, Move::Right}}, 1},
      {"outer lane inwards", {{2, Move::Left}}, 2},
      {"a second roll inside the first one's time", {{2, Move::Roll}, {24, Move::Roll}}},
  };
  constexpr int kFrames = 70;
  for (const Case& c : cases) {
    RunningRunner run(c.lane);
    GameFixture& game = run.game();
    Playermuving& runner = run.runner();
    const engine::Vec3 start = runner.transform().position();

    Timeline timeline;
    const double accumulator =
        engine::Time::preciseTime() -
        static_cast<double>(engine::Time::fixedStepCount()) * engine::Time::kFixedDeltaTime;
    timeline.Build(accumulator, game.frameSeconds(), engine::Time::timeScale(),
                   kFrames * game.frameSeconds());
    RunnerBody body;
    body.lane = body.target = static_cast<std::int8_t>(c.lane);
    body.x = yard::kLanes[c.lane];
    body.gravity = std::abs(engine::Physics::gravity().y);
    body.speed = Playermuving::speedmuving;
    const RunnerPace pace;

    Finger finger;
    for (int f = 1; f <= std::min(kFrames, timeline.frames()); ++f) {
      if (finger.busy()) finger.BeforeFrame();
      for (const Swipe& s : c.swipes) {
        if (s.frame == f + 1) finger.Swipe(s.move);
      }
      game.StepFrames(1);

      for (int i = 0; i < timeline.steps(f); ++i)
        RunnerModel::Step(body);
      for (const Swipe& s : c.swipes) {
        if (s.frame == f && RunnerModel::Accepts(body, f, s.move))
          RunnerModel::Apply(body, pace, timeline, f, s.move);
      }
      RunnerModel::Update(body, pace, timeline, f);

      const engine::Vec3 at = runner.transform().position();
      const std::string where = std::string(c.name) + ", frame " + std::to_string(f);
      ASSERT_NEAR(body.x, at.x, 0.03f) << where;
      ASSERT_NEAR(body.h, std::max(0.0f, at.y - yard::kRunnerStartY), 0.06f) << where;
      ASSERT_NEAR(body.z, at.z - start.z, 0.01f) << where;
      ASSERT_EQ(body.low(), Low(runner)) << where;
    }
  }
}

TEST(RunnerModel, AllowsTheNextJumpWhenTheRunnerTakesIt) {
  // After a landing the runner takes a jump only once the landing has counted; the model must allow
  // it in the same frame, not one earlier (a jump the runner refuses is a hurdle hit).
  int refused = 0;
  int taken = 0;
  for (int second = 44; second <= 50; ++second) {
    RunningRunner run(1);
    GameFixture& game = run.game();
    Playermuving& runner = run.runner();
    Timeline timeline;
    const double accumulator =
        engine::Time::preciseTime() -
        static_cast<double>(engine::Time::fixedStepCount()) * engine::Time::kFixedDeltaTime;
    timeline.Build(accumulator, game.frameSeconds(), engine::Time::timeScale(), 1.0);
    RunnerBody body;
    body.gravity = std::abs(engine::Physics::gravity().y);
    const RunnerPace pace;
    Finger finger;
    bool accepted = false;
    float vyAfter = 0;
    for (int f = 1; f <= second; ++f) {
      if (finger.busy()) finger.BeforeFrame();
      if (f + 1 == 2) finger.Swipe(Move::Jump);
      if (f + 1 == second) finger.Swipe(Move::Jump);
      game.StepFrames(1);
      for (int i = 0; i < timeline.steps(f); ++i)
        RunnerModel::Step(body);
      if (f == 2) RunnerModel::Apply(body, pace, timeline, f, Move::Jump);
      if (f == second) {
        accepted = RunnerModel::Accepts(body, f, Move::Jump);
        vyAfter = runner.rb->velocity().y;
      }
      RunnerModel::Update(body, pace, timeline, f);
    }
    EXPECT_EQ(accepted, vyAfter > 10)
        << "second jump recognised in frame " << second << " (vy " << vyAfter << ")";
    ++(accepted ? taken : refused);
  }
  EXPECT_GT(refused, 0) << "the frames tried must span the landing";
  EXPECT_GT(taken, 0) << "the frames tried must span the landing";
}

}  // namespace
}  // namespace game::autopilot
