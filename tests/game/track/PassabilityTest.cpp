// Every obstacle group leaves the runner a way through at the paces of the game, and its coins lie
// where the runner can take them. The groups are the scene's own (its templates and colliders); the
// runner's moves are the autopilot's model of them (checked against the runner in RunnerModelTest),
// searched frame by frame over what a player may do.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"
#include "engine/input/Key.h"
#include "fixtures/TrackFixture.h"
#include "game/autopilot/MovePlanner.h"
#include "game/autopilot/YardView.h"
#include "game/runner/Playermuving.h"
#include "game/track/Makesupway.h"
#include "game/track/YardGeometry.h"

namespace game {
namespace {

using engine::Vec3;
using testing::TrackFixture;

/// The solids of a group as the autopilot sees them; a moving train's drive towards the runner once
/// the runner is within 50 of its anchor.
std::vector<autopilot::Solid> SolidsOf(const Makesupway::ObjectList& group) {
  std::vector<autopilot::Solid> solids;
  for (const auto& object : group) {
    if (!object) continue;
    autopilot::YardView view;
    view.Add(*object);
    const bool train = object->transform().Find("tauchetdi") != nullptr;
    for (autopilot::Solid s : view.solids()) {
      if (train) {
        s.vz = -10;
        s.startZ = object->transform().position().z - 50;
      }
      solids.push_back(s);
    }
  }
  return solids;
}

/// Searches the group from `from` to `to` along z for a run that touches nothing, starting in any
/// lane, with every move the runner makes (jump, roll, lane change, and a roll or a lane change in
/// the air) at pace `speed`: the autopilot's own search, with no room to spare.
bool HasWayThrough(const std::vector<autopilot::Solid>& solids, float from, float to, float speed) {
  // Swipes every second frame (a sixth of a unit apart at these paces): no window of these groups is
  // narrower.
  autopilot::MovePlanner planner({.comfort = 0.001f,
                                  .touch = 0,
                                  .mostMoves = 64,
                                  .fineSeconds = 0,
                                  .mediumSeconds = 1e9,
                                  .mediumEvery = 2.0 / 60,
                                  .farEvery = 2.0 / 60});
  autopilot::Timeline timeline;
  timeline.Build(0, 1.0 / 60, 1, (to - from) / speed);
  for (int lane = 0; lane < 3; ++lane) {
    autopilot::PlanRequest request;
    request.body.lane = request.body.target = static_cast<std::int8_t>(lane);
    request.body.x = yard::kLanes[lane];
    request.body.speed = speed;
    request.z = from;
    request.timeline = &timeline;
    request.firstFrame = 1;
    if (planner.Search(request, solids, {}).safe) return true;
  }
  return false;
}

/// Puts group `number` with its first object at z and lays its coins; returns the group's solids
/// and the coins laid.
std::pair<std::vector<autopilot::Solid>, std::vector<Vec3>> PlaceGroup(TrackFixture& game, int number,
                                                                       float z) {
  Makesupway& track = game.track();
  auto& group = track.mapemty[static_cast<std::size_t>(number - 1)];
  const float shift = z - group.front()->transform().position().z;
  for (const auto& object : group) {
    Vec3 p = object->transform().position();
    p.z += shift;
    object->transform().SetPosition(p);
    object->SetActive(true);
  }
  track.ManagerAllcoin.clear();
  track.StartRoutine(track.Createcoinformap(number, z));
  game.Step(2.5);
  std::vector<Vec3> coins;
  for (const auto& coin : track.ManagerAllcoin) {
    if (coin) coins.push_back(coin->transform().position());
  }
  return {SolidsOf(group), coins};
}

TEST(Passability, EveryGroupLeavesAWayThroughAtEveryPace) {
  TrackFixture game;
  game.FinishStartBuild();
  for (int number = 1; number <= 15; ++number) {
    const float z = 2000.0f + 300.0f * static_cast<float>(number);
    const auto [solids, coins] = PlaceGroup(game, number, z);
    for (const float speed : {15.0f, 16.0f}) {
      EXPECT_TRUE(HasWayThrough(solids, z - 60, z + 100, speed))
          << "group " << number << " at pace " << speed;
    }
  }
  // The search finds no way where there is none: trains in two lanes and a stair tower in the third.
  std::vector<autopilot::Solid> blocked;
  for (const float x : {yard::kLeftLane, yard::kMiddleLane})
    blocked.push_back({{x - 1.15f, 0, 40}, {x + 1.15f, 3.1f, 60}, 0, -1e9f, autopilot::SolidKind::Deadly});
  blocked.push_back({{1.45f, 0, 45}, {3.55f, 4.5f, 45.3f}, 0, -1e9f, autopilot::SolidKind::Deadly});
  EXPECT_FALSE(HasWayThrough(blocked, 0, 80, 16));
  blocked.pop_back();
  EXPECT_TRUE(HasWayThrough(blocked, 0, 80, 16));
}

TEST(Passability, CoinsLieOutsideTheObstacles) {
  TrackFixture game;
  game.FinishStartBuild();
  for (int number = 1; number <= 15; ++number) {
    const float z = 2000.0f + 300.0f * static_cast<float>(number);
    const auto [solids, coins] = PlaceGroup(game, number, z);
    for (const Vec3& coin : coins) {
      const Vec3 at{coin.x, coin.y - yard::kGroundTop, coin.z};
      for (const autopilot::Solid& s : solids) {
        if (s.vz != 0) continue;  // trains drive away from their coins
        const bool inside = at.x > s.min.x && at.x < s.max.x && at.y > s.min.y && at.y < s.max.y &&
                            at.z > s.min.z && at.z < s.max.z;
        EXPECT_FALSE(inside) << "group " << number << ": coin at (" << coin.x << ", " << coin.y << ", "
                             << coin.z - z << ") inside a solid";
      }
    }
  }
}

TEST(Passability, EachBarrierIsPassedByTheMoveItAsksFor) {
  enum class Move { None, Jump, Roll };
  struct Case {
    const char* what;
    std::function<const engine::Prefab&(Makesupway&)> kind;
    float y;
    Move move;
    bool passes;
  };
  const auto small = [](Makesupway& t) -> const engine::Prefab& { return t.makeembars_smore.front(); };
  const auto big = [](Makesupway& t) -> const engine::Prefab& { return t.makeembars_big.back(); };
  const auto lowBig = [](Makesupway& t) -> const engine::Prefab& { return t.makeembars_big.front(); };
  const auto high = [](Makesupway& t) -> const engine::Prefab& { return t.makeembars_biger; };
  const Case cases[] = {
      {"hurdle, running", small, 0.5f, Move::None, false}, {"hurdle, jumped", small, 0.5f, Move::Jump, true},
      {"hurdle, rolled", small, 0.5f, Move::Roll, false},  {"bar, running", big, 1.4f, Move::None, false},
      {"bar, jumped", big, 1.4f, Move::Jump, true},        {"bar, rolled", big, 1.4f, Move::Roll, true},
      {"low bar, rolled", lowBig, 1.4f, Move::Roll, true}, {"board, running", high, 2.0f, Move::None, false},
      {"board, jumped", high, 2.0f, Move::Jump, false},    {"board, rolled", high, 2.0f, Move::Roll, true},
  };
  for (const Case& c : cases) {
    // Early in the first run, before the start groups are laid out.
    TrackFixture game;
    game.Step(0.5);
    game.StartRun();
    const float at = game.runner().transform().position().z + 14;
    engine::Instantiate(c.kind(game.track()), {0, c.y, at}, engine::Quat(1, 0, 0, 0));
    // A jump clears the bar from 3.6 to 8.4 units before it (the hurdle from 1.8 to 10); a roll lasts
    // 8 units.
    const float before = c.move == Move::Jump ? 5.0f : 3.0f;
    ASSERT_TRUE(game.StepUntil([&] { return game.runner().transform().position().z > at - before; }, 2));
    if (c.move == Move::Jump) game.PressKey(engine::Key::Up);
    if (c.move == Move::Roll) game.PressKey(engine::Key::Down);
    game.Step(1.0);
    EXPECT_EQ(Playermuving::isplay, c.passes) << c.what;
    if (c.passes) {
      EXPECT_GT(game.runner().transform().position().z, at + 5) << c.what;
    }
  }
}

}  // namespace
}  // namespace game
