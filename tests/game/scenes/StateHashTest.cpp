// The state hash: the same seed and the same player give the same run, second by second; the hash
// sees what a player could see change.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "fixtures/RuntimeFixture.h"
#include "game/autopilot/Autopilot.h"
#include "game/runner/Playermuving.h"
#include "game/scenes/BuildList.h"
#include "game/scenes/StateHash.h"
#include "game/track/Manageritem.h"
#include "game/ui/UImanager.h"

namespace game {
namespace {

/// The hash after every simulated second of an autopilot run on `seed`.
std::vector<std::uint64_t> HashesOfARun(std::uint64_t seed, int seconds) {
  // The seed goes in with the fixture, before the first frame, and the pilot is new for this run,
  // so two calls with equal arguments start alike.
  engine::testing::RuntimeFixture game({.buildList = BuildList(), .scene = "mainlv", .seed = seed});
  autopilot::Autopilot pilot;
  // The cast truncates, so adding 0.5 rounds to the nearest whole number: a quotient of 59.9999
  // gives 60 frames, not 59.
  const int perSecond = static_cast<int>(1.0 / game.frameSeconds() + 0.5);
  std::vector<std::uint64_t> hashes;
  for (int s = 0; s < seconds; ++s) {
    for (int f = 0; f < perSecond; ++f) {
      // The pilot acts before the frame is stepped, so its decision counts in that same frame;
      // swapping the two would play it one frame late.
      pilot.BeforeFrame(game.frameSeconds());
      game.StepFrames(1);
    }
    hashes.push_back(StateHash());
  }
  return hashes;
}

TEST(StateHash, TheSameSeedPlaysTheSameRunEverySecond) {
  constexpr int kSeconds = 40;
  const std::vector<std::uint64_t> first = HashesOfARun(7, kSeconds);
  const std::vector<std::uint64_t> second = HashesOfARun(7, kSeconds);
  // Stops at the first second that differs, since whatever follows a split differs as a
  // consequence. Index 0 holds the hash after 1 s, hence s + 1 in the message.
  for (int s = 0; s < kSeconds; ++s)
    ASSERT_EQ(first[s], second[s]) << "the runs part after " << s + 1 << " s";

  const std::vector<std::uint64_t> other = HashesOfARun(8, kSeconds);
  EXPECT_NE(first.back(), other.back()) << "another seed lays another yard";
  // Compares the hashes after 39 s and 40 s. Without this, a hash that stuck at one value late in
  // the run would still pass the comparison of equal seeds.
  EXPECT_NE(first[kSeconds - 2], first.back()) << "a run goes on from second to second";
}

TEST(StateHash, SeesWhatAPlayerCouldSeeChange) {
  struct Case {
    const char* what;
    std::function<void()> change;
  };
  // The changes increment or negate the current value instead of assigning a fixed one, so they
  // make a difference whatever the scene started with.
  const Case cases[] = {
      {"the runner moves",
       [] {
         Playermuving::player->transform().Translate({0, 0, 0.001f});
       }},
      {"the score", [] { ++UImanager::distanceValue; }},
      {"the coins", [] { ++UImanager::coin; }},
      {"a power-up", [] { Manageritem::x2coin = !Manageritem::x2coin; }},
      {"the run stops", [] { Playermuving::isplay = !Playermuving::isplay; }},
      {"an object is hidden", [] { engine::GameObject::Find("checkdie")->SetActive(false); }},
      {"an object is added", [] { engine::Scene::Current().CreateObject("extra"); }},
  };
  for (const Case& c : cases) {
    // A new scene per case keeps one change from carrying over into the next.
    engine::testing::RuntimeFixture game({.buildList = BuildList(), .scene = "mainlv"});
    game.StepFrames(2);
    const std::uint64_t before = StateHash();
    EXPECT_EQ(StateHash(), before) << "looking changes nothing";
    c.change();
    // No frame is stepped between the change and this hash, so the hash has to read the live state
    // itself, and the difference can come from nothing but the change.
    EXPECT_NE(StateHash(), before) << c.what;
  }
}

}  // namespace
}  // namespace game
