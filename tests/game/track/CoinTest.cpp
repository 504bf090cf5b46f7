// The coins' and power-ups' own behaviour: the magnet's pull, the ends of the jetpack trails, and
// removal once a run is over.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "YardScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/runner/Playermuving.h"
#include "game/track/Chekdestroi.h"
#include "game/track/Intheitem.h"
#include "game/track/Manageritem.h"
#include "game/track/coin.h"

namespace game {
namespace {

using engine::Vec3;
using testing::YardScene;

// The expected positions are worked out with this length, so it has to equal the frame the fixture
// steps.
constexpr float kFrame = 1.0f / 60.0f;
constexpr Vec3 kRunnerAt{0, 0.8f, 100};

// Builds a coin with both child objects. "rotaychidcoimian" is the child whose absence the coin
// component reports, as the last test in this file shows.
engine::GameObject& MakeCoin(engine::Scene& scene, const std::string& name, Vec3 at) {
  engine::GameObject& c = scene.CreateObject(name);
  c.tag = "coin";
  c.transform().SetPosition(at);
  scene.CreateObject("Coincon", &c.transform());
  scene.CreateObject("rotaychidcoimian", &c.transform());
  return c;
}

float Towards(float from, float to, float step) {
  return from < to ? std::fmin(from + step, to) : std::fmax(from - step, to);
}

TEST(CoinMagnet, PullsCoinsWithinSevenAheadAndNineAway) {
  struct Case {
    const char* what;
    Vec3 offset;  // from the runner
    bool magnet;
    bool pulled;
  };
  // Two separate limits show here: at most 7 ahead along z, that bound included, and less than 9
  // in a straight line, that bound excluded. A coin 8 ahead is within nine and still stays. Behind
  // the runner only the distance counts, so 4 behind is pulled, while 8 aside and 5 behind is
  // sqrt(64 + 25) = 9.4 away and is not.
  const Case cases[] = {
      {"6 ahead, 5 aside (7.8 away)", {5, 0, 6}, true, true},
      {"8 ahead in the lane", {0, 0, 8}, true, false},
      {"7 ahead", {0, 0, 7}, true, true},
      {"4 behind", {0, 0, -4}, true, true},
      {"8.9 aside", {8.9f, 0, 0}, true, true},
      {"9 aside", {9, 0, 0}, true, false},
      {"5 behind, 8 aside (9.4 away)", {8, 0, -5}, true, false},
      {"6 ahead, 5 aside, no magnet", {5, 0, 6}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Vec3 start = kRunnerAt + c.offset;
    YardScene yard([&](engine::Scene& scene) { MakeCoin(scene, "coin", start).AddComponent<Chekdestroi>(); });
    yard.PutRunner(kRunnerAt.z);
    Manageritem::hutcoin = c.magnet;
    // Exactly one frame, so the distance moved is one step of the pull: about 0.167 sideways and
    // up, 0.333 along z.
    yard.game.StepFrames(1);
    const Vec3 at = yard.Get("coin").transform().position();
    if (!c.pulled) {
      EXPECT_EQ(at, start);
      continue;
    }
    // 10 units per second sideways and up, twice that along z, never past the runner.
    const float step = Chekdestroi::kMagnetSpeed * kFrame;
    EXPECT_NEAR(at.x, Towards(start.x, kRunnerAt.x, step), 1e-4f);
    EXPECT_NEAR(at.y, Towards(start.y, kRunnerAt.y, step), 1e-4f);
    EXPECT_NEAR(at.z, Towards(start.z, kRunnerAt.z, 2 * step), 1e-4f);
  }
}

TEST(CoinMagnet, PullGrowsEveryFrameDuringALongFlight) {
  YardScene yard([](engine::Scene& scene) {
    MakeCoin(scene, "coin", kRunnerAt + Vec3(0, 0, 6)).AddComponent<Chekdestroi>();
  });
  yard.PutRunner(kRunnerAt.z);
  Manageritem::hutcoin = true;
  Manageritem::baylongcoin = true;
  yard.game.StepFrames(3);
  auto* magnet = yard.Get("coin").GetComponent<Chekdestroi>();
  // The speed grows by 1.3 before the coin moves, so the three frames pull with 13, 16.9 and 21.97
  // and not with 10 first. Along z that is 2 / 60 * 51.87 = 1.73, which brings the coin from 6
  // ahead to about 4.27.
  EXPECT_NEAR(magnet->speed, 10 * 1.3f * 1.3f * 1.3f, 1e-3f);
  EXPECT_NEAR(yard.Get("coin").transform().position().z, kRunnerAt.z + 6 - 2 * kFrame * (13 + 16.9f + 21.97f),
              1e-3f);
}

TEST(CoinMagnet, TheLastCoinOfATrailEndsItsFlightOnceBehindTheRunner) {
  struct Case {
    const char* name;
    float ahead;
    bool ends;
  };
  // The name decides which flight ends: "coinend" closes the short one, "coinendtem2" the long
  // one. Both flights are switched on below, so ending the wrong one would show.
  const Case cases[] = {{"coinend", -0.5f, true},
                        {"coinendtem2", -0.5f, true},
                        {"coinend", 3, false},
                        {"coinendtem2", 3, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.ahead));
    YardScene yard([&](engine::Scene& scene) {
      MakeCoin(scene, c.name, kRunnerAt + Vec3(0, 14, c.ahead)).AddComponent<Chekdestroi>();
    });
    yard.PutRunner(kRunnerAt.z);
    Manageritem::baycoin = true;
    Manageritem::baylongcoin = true;
    Playermuving::speedmuving = 30;
    yard.game.StepFrames(2);
    const bool shortTrail = std::string(c.name) == "coinend";
    // The coin is destroyed when it ends its flight; one still ahead of the runner stays in the
    // scene.
    EXPECT_EQ(yard.game.Find(c.name) == nullptr, c.ends);
    // The short flight's end starts at once (the edges of the outer lanes hold again); its flag stays
    // until the camera sees the runner come down.
    EXPECT_EQ(yard.runner().delayleftright, c.ends);
    EXPECT_TRUE(Manageritem::baycoin);

    // Only "coinendtem2" behind the runner clears the long flight's flag and brings the speed from
    // 30 down to 15. "coinend" leaves both as they were.
    EXPECT_EQ(Manageritem::baylongcoin, !(c.ends && !shortTrail));
    EXPECT_EQ(Playermuving::speedmuving, c.ends && !shortTrail ? 15 : 30);
  }
}

TEST(CoinRemoval, CoinsGoWhenARunHasEndedBeyondTheStartAndWokenPowerUpsAtOnce) {
  struct Case {
    bool playing;
    float runnerZ;
    bool itemWoken;
    bool coinGone;
    bool itemGone;
  };
  // A coin goes when no run is played and the runner is past z 10; at exactly 10 it stays. A
  // power-up ignores the distance but has to be woken. During a run both stay.
  const Case cases[] = {
      {false, 11, true, true, true},
      {false, 10, true, false, true},
      {false, 11, false, true, false},
      {true, 50, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.playing) + " z " + std::to_string(c.runnerZ) + " woken " +
                 std::to_string(c.itemWoken));
    YardScene yard([&](engine::Scene& scene) {
      MakeCoin(scene, "coin", {2.5f, 0.5f, 60}).AddComponent<coin>();
      engine::GameObject& item = scene.CreateObject("key");
      item.tag = "key";
      scene.CreateObject("conitem", &item.transform());
      // A disabled component stands for a power-up that no volume has woken yet: it gets no
      // updates and so cannot remove its object.
      item.AddComponent<Intheitem>().SetEnabled(c.itemWoken);
    });
    yard.PutRunner(c.runnerZ);
    Playermuving::isplay = c.playing;
    yard.game.StepFrames(2);
    EXPECT_EQ(yard.game.Find("coin") == nullptr, c.coinGone);
    EXPECT_EQ(yard.game.Find("key") == nullptr, c.itemGone);
  }
}

// The three copies share one name and lack the same child, and they run for 1.5 s, so a report per
// copy or per frame would push the count above one.
TEST(CoinRemoval, ACoinTemplateWithoutItsModelIsReportedOnceForAllItsCopies) {
  YardScene yard([](engine::Scene& scene) {
    for (int i = 0; i < 3; ++i) {
      engine::GameObject& c = scene.CreateObject("bare");
      c.tag = "coin";
      c.AddComponent<coin>();
    }
  });
  yard.game.Step(1.5);
  int lines = 0;
  for (const std::string& line : yard.game.log())
    lines += line.find("has no child \"rotaychidcoimian\"") != std::string::npos ? 1 : 0;
  EXPECT_EQ(lines, 1);
  EXPECT_NE(yard.game.Find("bare"), nullptr) << "the coins go on without their model";
}

}  // namespace
}  // namespace game
