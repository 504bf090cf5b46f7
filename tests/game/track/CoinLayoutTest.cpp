// Coin rows, power-up drops and the jetpacks' sky trails.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "fixtures/TrackFixture.h"
#include "game/track/Makesupway.h"

namespace game {
namespace {

using Shape = Makesupway::stylecreatecoin;
using Start = Makesupway::stylecreatecoinposisition;
using testing::TrackFixture;

// Lays one row and returns the coin positions in the order they were laid. Clearing the list first
// leaves only this row's coins in it, and the two frames give the routine time to finish before
// the positions are read.
std::vector<engine::Vec3> CoinsLaidBy(TrackFixture& game, int count, float z, Shape shape, Start start) {
  Makesupway& track = game.track();
  track.ManagerAllcoin.clear();
  track.StartRoutine(track.Createitem(count, z, shape, start));
  game.StepFrames(2);
  std::vector<engine::Vec3> at;
  for (const auto& coin : track.ManagerAllcoin)
    at.push_back(coin->transform().position());
  return at;
}

TEST(CoinRows, LinesDiagonalsAndArcsPutTheirCoinsWhereTheShapeSays) {
  struct Case {
    const char* what;
    int count;
    Shape shape;
    Start start;
    std::vector<engine::Vec3> coins;
  };
  // Coins in a line or diagonal stand 2 apart, in an arc 1.6 apart: the eighth coin of an arc from
  // z 100 is at 100 + 7 * 1.6 = 111.2. Diagonals come out as three coins for a count of 8 as well
  // as of 1. The arc's heights follow the coin's index and not the length of the row, so the
  // 5-coin arc ends at -0.5, one below where it began.
  const Case cases[] = {
      {"5-coin line",
       5,
       Shape::line,
       Start::bettwen,
       {{0, 0.5f, 100}, {0, 0.5f, 102}, {0, 0.5f, 104}, {0, 0.5f, 106}, {0, 0.5f, 108}}},
      {"diagonal to the right, whatever the count",
       8,
       Shape::backtoright,
       Start::left,
       {{-2.5f, 0.5f, 100}, {-1.25f, 0.5f, 102}, {0, 0.5f, 104}}},
      {"diagonal to the left from high",
       1,
       Shape::backtolef,
       Start::rightup,
       {{2.5f, 3.6f, 100}, {1.25f, 3.6f, 102}, {0, 3.6f, 104}}},
      {"8-coin arc",
       8,
       Shape::up,
       Start::bettwen,
       {{0, 0.5f, 100},
        {0, 1.5f, 101.6f},
        {0, 2.5f, 103.2f},
        {0, 3.5f, 104.8f},
        {0, 3.5f, 106.4f},
        {0, 2.5f, 108.0f},
        {0, 1.5f, 109.6f},
        {0, 0.5f, 111.2f}}},
      {"5-coin arc",
       5,
       Shape::up,
       Start::right,
       {{2.5f, 0.5f, 100},
        {2.5f, 1.5f, 101.6f},
        {2.5f, 1.5f, 103.2f},
        {2.5f, 0.5f, 104.8f},
        {2.5f, -0.5f, 106.4f}}},
  };
  TrackFixture game;
  for (const Case& c : cases) {
    const std::vector<engine::Vec3> at = CoinsLaidBy(game, c.count, 100, c.shape, c.start);
    // Has to stop the test on a mismatch, because the loop below indexes the expected coins by the
    // laid ones.
    ASSERT_EQ(at.size(), c.coins.size()) << c.what;
    for (std::size_t i = 0; i < at.size(); ++i) {
      EXPECT_NEAR(at[i].x, c.coins[i].x, 1e-4f) << c.what << " coin " << i;
      EXPECT_NEAR(at[i].y, c.coins[i].y, 1e-4f) << c.what << " coin " << i;
      EXPECT_NEAR(at[i].z, c.coins[i].z, 1e-3f) << c.what << " coin " << i;
    }
  }
}

// The drops are random, so the test checks shares over 1600 of them. With a chance of 1 in 16 a
// kind is expected 100 times, with a standard deviation of sqrt(1600 * 1/16 * 15/16), about 9.7.
// For the half that drops anything it is sqrt(1600 / 4) = 20 around 800.
TEST(CoinRows, HalfOfAllDropsAreEmptyAndTheOtherHalfSharedByEightKinds) {
  TrackFixture game;
  Makesupway& track = game.track();
  constexpr int kDrops = 1600;
  // Far ahead, where no volume wakes them (a woken power-up goes while no run is played).
  for (int i = 0; i < kDrops; ++i)
    track.StartRoutine(track.createallitem(500, Makesupway::createitemposition::betten));
  game.StepFrames(2);
  std::map<std::string, int> kinds;
  for (const auto& item : track.ManagerAllitem) {
    if (item) ++kinds[item->tag];
  }
  int dropped = 0;
  for (const auto& [tag, count] : kinds) {
    dropped += count;
    EXPECT_NEAR(count, kDrops / 16, 40) << tag;  // each kind 1 in 16, ±4 standard deviations
  }
  // The loop above sees only the tags that turned up; a kind that did not drop at all is caught
  // here.
  EXPECT_EQ(kinds.size(), 8u);
  EXPECT_NEAR(dropped, kDrops / 2, 80);  // ±4 standard deviations
}

TEST(SkyTrails, TheShortTrailHasNineteenRowsEndingInTheVolumeThatEndsTheFlight) {
  TrackFixture game;
  Makesupway& track = game.track();
  track.ManagerAllcoin.clear();
  track.StartRoutine(track.creacoinforitemfly(200));
  game.Step(1.0);
  // 19 rows of 3 coins. Rows are 2 apart, so the last stands at 200 + 18 * 2 = 236, where the
  // three "coinend" coins are expected.
  ASSERT_EQ(track.ManagerAllcoin.size(), 57u);
  int ends = 0;
  for (const auto& coin : track.ManagerAllcoin) {
    EXPECT_FLOAT_EQ(coin->transform().position().y, 14.5f);
    if (coin->name == "coinend") {
      ++ends;
      EXPECT_FLOAT_EQ(coin->transform().position().z, 236);
    }
  }
  EXPECT_EQ(ends, 3);
  // Index 54 is 18 * 3, the first coin of the nineteenth row: the middle coin is laid before its
  // two neighbours. Changing the order within a row moves the volume to another index.
  const auto* volume = track.ManagerAllcoin[54]->GetComponent<engine::BoxCollider>();
  ASSERT_NE(volume, nullptr) << "the middle coin of the last row";
  EXPECT_TRUE(volume->isTrigger());
  // Measured from the coin, which hangs at 14.5: if nothing is scaled, the bottom edge is at 14.5
  // - 256.5 = -242, so a runner far below the trail still meets the volume.
  EXPECT_FLOAT_EQ(volume->center().y - volume->size().y / 2, -256.5f) << "reaches down past the track";
}

TEST(SkyTrails, TheLongTrailGrowsWithTheUpgradeAndBendsBetweenLanes) {
  struct Case {
    int level;
    std::size_t coins;
  };
  // Level 2 lengthens the trail from 150 to 240 coins, and a negative level counts as level 0.
  const Case cases[] = {{0, 150}, {2, 240}, {-3, 150}};
  bool sawLeftToRight = false;
  for (const Case& c : cases) {
    {
      TrackFixture game([&c](engine::SettingsStore& s) {
        testing::SeenFirstRun(s);
        s.SetInt("itemfly", c.level);
      });
      Makesupway& track = game.track();
      track.ManagerAllcoin.clear();
      track.StartRoutine(track.createcoinforitemflylong(100));
      // Checked before any frame is stepped: the routine has to take the flag as soon as it
      // starts, or a second trail could begin in the same frame. The flag comes back once the last
      // coin is laid.
      EXPECT_FALSE(track.AlowlcreatecoinforFly) << "one long trail at a time";
      // Allows 0.02 s per coin and half a second to spare: 3.5 s for 150 coins, 5.3 s for 240.
      game.Step(static_cast<double>(c.coins) * 0.02 + 0.5);
      // The start groups' coins join the list meanwhile; the trail's are those in the sky.
      std::vector<engine::GameObject*> trail;
      for (const auto& coin : track.ManagerAllcoin) {
        // Exact comparison works because 14.5 has an exact float representation. Entries can be
        // empty by now, hence the null check.
        if (coin && coin->transform().position().y == 14.5f) trail.push_back(coin.get());
      }
      ASSERT_EQ(trail.size(), c.coins) << "level " << c.level;
      EXPECT_TRUE(track.AlowlcreatecoinforFly);
      ASSERT_TRUE(track.coinend);
      EXPECT_EQ(track.coinend->name, "coinendtem2");
      EXPECT_FLOAT_EQ(track.coinend->transform().position().z, 100 + 2.0f * static_cast<float>(c.coins - 1));
      // Where the trail jumps from the left lane to the right, the three coins before the jump
      // cross the middle.
      const auto x = [&](std::size_t i) { return trail[i]->transform().position().x; };
      // The lane can change at every tenth coin. For i = 10, a jump from x(6) = -2.5 to x(10) =
      // 2.5 puts coins 7, 8 and 9 at -1.25, 0 and 1.25. Starting at 10 also keeps i - 4 from
      // wrapping below zero.
      for (std::size_t i = 10; i < c.coins; i += 10) {
        if (x(i) == 2.5f && x(i - 4) == -2.5f) {
          sawLeftToRight = true;
          EXPECT_FLOAT_EQ(x(i - 3), -1.25f);
          EXPECT_FLOAT_EQ(x(i - 2), 0);
          EXPECT_FLOAT_EQ(x(i - 1), 1.25f);
        }
      }
    }
  }
  // The bend is checked only where a trail happens to switch that way, so this makes sure that the
  // checks above ran at least once.
  EXPECT_TRUE(sawLeftToRight) << "no trail switched from left to right";
}

}  // namespace
}  // namespace game
