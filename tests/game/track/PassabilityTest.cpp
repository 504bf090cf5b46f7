// Every obstacle group leaves the runner a way through at the paces of the game, and its coins lie
// where the runner can take them. The groups are the scene's own (its templates and colliders); the
// runner's moves are those the runner makes (jump, roll, lane change), sampled along the group as a
// search over what a player may do at each physics step.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <queue>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"
#include "engine/input/Key.h"
#include "engine/physics/BoxCollider.h"
#include "fixtures/TrackFixture.h"
#include "game/runner/Playermuving.h"
#include "game/track/Makesupway.h"
#include "game/track/YardGeometry.h"

namespace game {
namespace {

using engine::Vec3;
using testing::TrackFixture;

/// A solid collider in world space, its height measured from the ground.
struct Solid {
  Vec3 min;
  Vec3 max;
  std::string tag;
  /// A moving train's part: it drives towards the runner once the runner is within 50 of `anchor`.
  bool drives = false;
  float anchor = 0;
};

std::vector<Solid> SolidsOf(const Makesupway::ObjectList& group) {
  std::vector<Solid> solids;
  for (const auto& object : group) {
    if (!object) continue;
    const bool train = object->transform().Find("tauchetdi") != nullptr;
    for (engine::BoxCollider* box : object->GetComponentsInChildren<engine::BoxCollider>(true)) {
      if (box->isTrigger()) continue;
      const engine::Transform& t = box->transform();
      const Vec3 centre = t.TransformPoint(box->center());
      const Vec3 half = box->size() * t.lossyScale() / 2.0f;
      Solid s{centre - half, centre + half, box->gameObject().tag, train, object->transform().position().z};
      s.min.y -= yard::kGroundTop;
      s.max.y -= yard::kGroundTop;
      solids.push_back(s);
    }
  }
  return solids;
}

/// The runner's moves, in units of forward distance at pace `speed` (world units per second of
/// scaled time; lane changes, jumps and rolls happen in scaled time too, so the time scale changes
/// only how soon a player must swipe, not what fits).
struct Moves {
  float speed;
  static constexpr float kRadius = Playermuving::kStandingShape.radius;
  static constexpr float kStanding = Playermuving::kStandingShape.height;
  static constexpr float kRolling = Playermuving::kLowShape.height;
  /// Height of the capsule's bottom `s` units after take-off, or -1 once landed.
  float JumpBottom(float s) const {
    const float t = s / speed;
    const float h = 15 * t - 20 * t * t;
    return h < 0 ? -1 : h;
  }
  float RollLength() const { return 0.5f * speed; }
  /// Forward distance of a lane change (2.5 units sideways at 15 per second).
  float ChangeLength() const { return yard::kLaneWidth / 15 * speed; }
};

/// Where a solid stands when the runner is at `z` (moving trains have driven towards it).
float ShiftAt(const Solid& s, float z, float speed) {
  if (!s.drives) return 0;
  const float start = s.anchor - 50;
  return z > start ? -10 * (z - start) / speed : 0;
}

/// Whether the runner's capsule, from x0 to x1 (its centre), with its bottom at `bottom` and `height`
/// tall, at forward position `z`, touches a solid.
bool Touches(const std::vector<Solid>& solids, float z, float x0, float x1, float bottom, float height,
             float speed) {
  const float r = Moves::kRadius;
  for (const Solid& s : solids) {
    const float dz = ShiftAt(s, z, speed);
    if (z + r <= s.min.z + dz || z - r >= s.max.z + dz) continue;
    if (std::max(x0, x1) + r <= s.min.x || std::min(x0, x1) - r >= s.max.x) continue;
    if (bottom + height <= s.min.y || bottom >= s.max.y) continue;
    return true;
  }
  return false;
}

/// Searches the group from `from` to `to` along z for a run that touches nothing, starting in any
/// lane. The runner may, at any step, start a jump, a roll or a lane change when it is only running.
bool HasWayThrough(const std::vector<Solid>& solids, float from, float to, float speed) {
  const Moves moves{speed};
  const float step = speed * 0.02f;
  // State: lane (0..2), what it does and how far into it: 0 running, 1 jumping, 2 rolling, 3/4 moving
  // a lane towards -x/+x.
  struct State {
    int lane;
    int action;
    int progress;
  };
  const int steps = static_cast<int>((to - from) / step) + 1;
  const auto key = [](const State& s) { return (s.lane * 5 + s.action) * 1000 + s.progress; };
  std::vector<std::set<int>> seen(static_cast<std::size_t>(steps + 1));
  std::vector<std::vector<State>> frontier(static_cast<std::size_t>(steps + 1));
  for (int lane = 0; lane < 3; ++lane)
    frontier[0].push_back({lane, 0, 0});
  for (int i = 0; i < steps; ++i) {
    const float z = from + step * static_cast<float>(i + 1);
    for (const State& s : frontier[static_cast<std::size_t>(i)]) {
      std::vector<State> next;
      if (s.action == 0) {
        next.push_back({s.lane, 0, 0});
        next.push_back({s.lane, 1, 1});
        next.push_back({s.lane, 2, 1});
        if (s.lane > 0) next.push_back({s.lane, 3, 1});
        if (s.lane < 2) next.push_back({s.lane, 4, 1});
      } else {
        next.push_back({s.lane, s.action, s.progress + 1});
      }
      for (State n : next) {
        const float x = yard::kLanes[n.lane];
        float x0 = x;
        float x1 = x;
        float bottom = 0;
        float height = Moves::kStanding;
        const float done = step * static_cast<float>(n.progress);
        if (n.action == 1) {
          bottom = moves.JumpBottom(done);
          if (bottom < 0) n = {n.lane, 0, 0}, bottom = 0;
        } else if (n.action == 2) {
          height = Moves::kRolling;
          if (done > moves.RollLength()) n = {n.lane, 0, 0}, height = Moves::kStanding;
        } else if (n.action >= 3) {
          const int target = n.lane + (n.action == 3 ? -1 : 1);
          const float part = std::min(1.0f, done / moves.ChangeLength());
          x1 = x + (yard::kLanes[target] - x) * part;
          if (part >= 1) n = {target, 0, 0}, x0 = x1;
        }
        if (Touches(solids, z, x0, x1, bottom, height, speed)) continue;
        if (seen[static_cast<std::size_t>(i + 1)].insert(key(n)).second) {
          frontier[static_cast<std::size_t>(i + 1)].push_back(n);
        }
      }
    }
    if (frontier[static_cast<std::size_t>(i + 1)].empty()) return false;
  }
  return true;
}

/// Puts group `number` with its first object at z and lays its coins; returns the group's solids
/// and the coins laid.
std::pair<std::vector<Solid>, std::vector<Vec3>> PlaceGroup(TrackFixture& game, int number, float z) {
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
}

TEST(Passability, CoinsLieOutsideTheObstacles) {
  TrackFixture game;
  game.FinishStartBuild();
  for (int number = 1; number <= 15; ++number) {
    const float z = 2000.0f + 300.0f * static_cast<float>(number);
    const auto [solids, coins] = PlaceGroup(game, number, z);
    for (const Vec3& coin : coins) {
      const Vec3 at{coin.x, coin.y - yard::kGroundTop, coin.z};
      for (const Solid& s : solids) {
        if (s.drives) continue;  // trains drive away from their coins
        const bool inside = at.x > s.min.x && at.x < s.max.x && at.y > s.min.y && at.y < s.max.y &&
                            at.z > s.min.z && at.z < s.max.z;
        EXPECT_FALSE(inside) << "group " << number << ": coin at (" << coin.x << ", " << coin.y << ", "
                             << coin.z - z << ") inside a \"" << s.tag << "\"";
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
