// The planner on small yards of its own: the move each obstacle asks for, a train that drives at the
// runner, coins worth a detour, no way at all, and what a board or a flight changes.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "game/autopilot/MovePlanner.h"
#include "game/track/YardGeometry.h"

namespace game::autopilot {
namespace {

using engine::Vec3;

/// Boxes across lanes at forward distance `dz` from the runner (heights from the ground).
std::vector<Solid> Across(std::initializer_list<int> lanes, float dz, float bottom, float top,
                          SolidKind kind = SolidKind::Deadly) {
  std::vector<Solid> solids;
  for (const int lane : lanes) {
    const float x = yard::kLanes[lane];
    solids.push_back({{x - 1.05f, bottom, dz},
                      {x + 1.05f, top, dz + 0.3f},
                      0,
                      -std::numeric_limits<float>::infinity(),
                      kind});
  }
  return solids;
}

struct Yard {
  std::vector<Solid> solids;
  std::vector<Pickup> pickups;
};

class PlannerTest : public ::testing::Test {
 protected:
  PlannerTest() {
    timeline_.Build(0, 1.0 / 60, 1, 2.0);
    request_.body.speed = 16;
    request_.timeline = &timeline_;
  }
  Plan Search(const Yard& yard) { return planner_.Search(request_, yard.solids, yard.pickups); }

  Timeline timeline_;
  PlanRequest request_;
  MovePlanner planner_;
};

TEST_F(PlannerTest, AsksEachObstacleForItsMove) {
  struct Case {
    const char* what;
    Yard yard;
    Move move;
  };
  const Case cases[] = {
      {"hurdles across the yard", {Across({0, 1, 2}, 12, 0, 1.0f)}, Move::Jump},
      {"boards across the yard", {Across({0, 1, 2}, 12, 1.21f, 3.5f)}, Move::Roll},
      {"a train in the middle lane", {Across({1}, 12, 0, 3.1f)}, Move::Left},
      {"trains in the middle and left lanes", {Across({0, 1}, 12, 0, 3.1f)}, Move::Right},
      {"nothing", {}, Move::None},
  };
  for (const Case& c : cases) {
    const Plan plan = Search(c.yard);
    EXPECT_TRUE(plan.safe) << c.what;
    EXPECT_EQ(plan.move, c.move) << c.what << ": " << MoveName(plan.move);
  }
}

TEST_F(PlannerTest, TimesAJumpToClearTheHurdle) {
  // Far enough ahead, the jump is left for later; close, it is made now; too close, nothing helps.
  struct Case {
    float dz;
    bool now;
    bool safe;
  };
  for (const Case c : {Case{20, false, true}, Case{4.0f, true, true}, Case{1.0f, false, false}}) {
    const Plan plan = Search({Across({0, 1, 2}, c.dz, 0, 1.0f)});
    EXPECT_EQ(plan.safe, c.safe) << "hurdle " << c.dz << " ahead";
    if (!c.safe) continue;
    EXPECT_EQ(plan.move, Move::Jump) << "hurdle " << c.dz << " ahead";
    EXPECT_EQ(plan.frame == request_.firstFrame, c.now)
        << "hurdle " << c.dz << " ahead: frame " << plan.frame;
  }
}

TEST_F(PlannerTest, SeesATrainDrivingAtTheRunner) {
  // 40 ahead, at rest, the train is beyond the two seconds looked at; driving at 10 per second it is
  // met within them, and only a lane change leaves it by.
  Yard yard{Across({1}, 40, 0, 3.1f)};
  yard.solids.front().max.z += 20;
  EXPECT_EQ(Search(yard).move, Move::None);
  yard.solids.front().vz = -10;
  const Plan plan = Search(yard);
  EXPECT_TRUE(plan.safe);
  EXPECT_TRUE(plan.move == Move::Left || plan.move == Move::Right) << MoveName(plan.move);

  // A train at rest that will start when the runner comes within reach counts as driving.
  yard.solids.front().vz = -10;
  yard.solids.front().startZ = 5;
  const Plan anticipated = Search(yard);
  EXPECT_TRUE(anticipated.move == Move::Left || anticipated.move == Move::Right)
      << MoveName(anticipated.move);
}

TEST_F(PlannerTest, TakesCoinsWhenItSafelyCan) {
  Yard yard;
  for (int i = 0; i < 6; ++i)
    yard.pickups.push_back({{yard::kLeftLane, 0.8f, 10.0f + 2.0f * static_cast<float>(i)}, 0.5f, 1});
  Plan plan = Search(yard);
  EXPECT_EQ(plan.move, Move::Left);
  EXPECT_GT(plan.score, 5);

  // Not through a train.
  for (const Solid& s : Across({0}, 4, 0, 3.1f))
    yard.solids.push_back(s);
  yard.solids.back().max.z += 20;
  plan = Search(yard);
  EXPECT_TRUE(plan.safe);
  EXPECT_NE(plan.move, Move::Left);
}

TEST_F(PlannerTest, ABlockedYardHasNoWayThroughExceptOnABoard) {
  const Yard wall{Across({0, 1, 2}, 12, 0, 4.5f)};
  const Plan plan = Search(wall);
  EXPECT_FALSE(plan.safe);
  EXPECT_LT(plan.reach, timeline_.frames());
  EXPECT_GT(plan.reach, 20) << "it lasts until the wall";

  request_.deadlyCosts = true;
  const Plan onBoard = Search(wall);
  EXPECT_TRUE(onBoard.safe);
  EXPECT_LT(onBoard.score, -10) << "losing the board costs";
}

TEST_F(PlannerTest, AFlightEndsAtItsTrail) {
  // Flying, a train in the lane costs but does not end the way; where the trail's last coin lies the
  // flight is over, in every lane, and what stands beyond is deadly again.
  request_.body.flying = true;
  Yard yard{Across({1}, 6, 0, 3.1f)};
  Plan plan = Search(yard);
  EXPECT_TRUE(plan.safe);

  yard.pickups.push_back({{yard::kRightLane, 8.0f, 3}, 0.5f, 1, true});
  const std::vector<Solid> late = Across({0, 1, 2}, 20, 0, 4.5f);
  yard.solids.insert(yard.solids.end(), late.begin(), late.end());
  plan = Search(yard);
  EXPECT_FALSE(plan.safe) << "the wall after the flight's end";
  yard.pickups.clear();
  EXPECT_TRUE(Search(yard).safe) << "without the trail's end the flight goes on";
}

}  // namespace
}  // namespace game::autopilot
