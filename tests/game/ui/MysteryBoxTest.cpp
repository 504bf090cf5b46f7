// The mystery box: one reward per box, its timing rules, the draw, the sparkles, and the shop's coin
// rewards.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <map>
#include <string>

#include "InterfaceGame.h"
#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "game/ui/UiBoxEffct.h"

namespace game {
namespace {

using testing::InterfaceGame;
using testing::kEmptyYard;

// Snapshot of the three stored counters a box can raise. Equality covers all three at once, so a
// box that also changed a second counter would match none of the expected results.
struct Balances {
  int coin;
  int van;
  int key;
  bool operator==(const Balances&) const = default;
};

Balances Read(const InterfaceGame& game) {
  auto& store = const_cast<InterfaceGame&>(game).store();
  return {store.GetInt("coin"), store.GetInt("van"), store.GetInt("key")};
}

/// What the settings file holds for `key`, read by a second connection: only what was flushed.
int OnDisk(const InterfaceGame& game, const char* key) {
  sqlite3* db = nullptr;
  const std::string file = (game.dataPath() / "settings.db").string();
  // Stays -1 if the file can't be opened, the query can't be prepared or the key has no row, so a
  // failed read can't pass for a balance of 0.
  int value = -1;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* query = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT v FROM kv WHERE k = ?", -1, &query, nullptr) == SQLITE_OK) {
      sqlite3_bind_text(query, 1, key, -1, SQLITE_STATIC);
      if (sqlite3_step(query) == SQLITE_ROW) value = sqlite3_column_int(query, 0);
    }
    // SQLite accepts a null statement here, which is what a failed prepare leaves. It must come
    // before the close, since sqlite3_close refuses while a statement is open.
    sqlite3_finalize(query);
  }
  sqlite3_close(db);
  return value;
}

/// The opened box's reward: which text, and whether the balances changed by exactly it.
std::string Reward(const Balances& before, const Balances& after) {
  // Each comparison is with a complete snapshot: from 200 coins, 1 van and 0 keys, only 700, 1, 0
  // gives this text. No change, or two changes together, falls through to the last line.
  if (after == Balances{before.coin + 500, before.van, before.key}) return "Get 500 Chocolates";
  if (after == Balances{before.coin + 1000, before.van, before.key}) return "Get 1000 Chocolates";
  if (after == Balances{before.coin, before.van + 3, before.key}) return "x3 Cars";
  if (after == Balances{before.coin, before.van, before.key + 1}) return "x1 Key revival";
  return "no single reward";
}

/// The play scene once it has loaded, so that nothing lies over the box.
struct Loaded : InterfaceGame {
  Loaded() : InterfaceGame(kEmptyYard) {
    // Throws because a gtest ASSERT can't be used in a constructor.
    if (!StepUntil([this] { return !Shown("paneloading"); }, 8)) throw std::logic_error("still loading");
  }
};

TEST(MysteryBox, OneBoxGivesOneRewardAndClosesTwoSecondsAfterTheLastTap) {
  Loaded game;
  UImanager& ui = game.ui();
  ui.buyitemboxintheshop = true;  // as from the shop: closing it leads nowhere
  ui.openbox();
  game.StepFrames(1);
  ASSERT_TRUE(game.Shown("panelbox"));
  EXPECT_FALSE(game.Shown("showtexbox"));
  const Balances before = Read(game);
  ASSERT_TRUE(game.Click("box"));
  const Balances opened = Read(game);
  EXPECT_EQ(game.TextOf(ui.yourrandumitembox), Reward(before, opened));
  EXPECT_TRUE(game.Shown("yourrandumitembox"));
  EXPECT_TRUE(game.Shown("showtexbox"));
  EXPECT_TRUE(game.Shown("imgshow")) << "the sparkles";

  game.Step(0.5);
  ASSERT_TRUE(game.Click("showtexbox"));
  EXPECT_TRUE(game.Shown("panelbox")) << "too soon to close";
  game.Step(1);
  ASSERT_TRUE(game.Click("box"));  // 1.5 s after the first: the 2 s start again
  EXPECT_EQ(Read(game), opened) << "no second reward";
  game.Step(1.5);
  ASSERT_TRUE(game.Click("showtexbox"));
  EXPECT_TRUE(game.Shown("panelbox")) << "1.5 s after the last tap, though 3 s after the first";
  game.Step(1);
  EXPECT_TRUE(ui.boxanimation->IsInState("opened"));
  ASSERT_TRUE(game.Click("box"));
  EXPECT_TRUE(ui.boxanimation->IsInState("opened")) << "within 5 s of opening the box stays as it is";
  game.Step(1.2);
  // Five seconds after it opened, a tap plays the opening again, and still gives nothing more.
  ASSERT_TRUE(game.Click("box"));
  EXPECT_TRUE(ui.boxanimation->IsInState("mian"));
  EXPECT_EQ(Read(game), opened);
  game.Step(2.1);
  ASSERT_TRUE(game.Click("showtexbox"));
  EXPECT_FALSE(game.Shown("panelbox"));
  EXPECT_FALSE(ui.buyitemboxintheshop);
  EXPECT_FALSE(game.Shown("mainPanel")) << "a bought box goes back to the shop";
}

TEST(MysteryBox, EachRewardComesUpAboutAQuarterOfTheTimeAndIsSavedAtOnce) {
  InterfaceGame game(kEmptyYard);
  UImanager& ui = game.ui();
  std::map<std::string, int> seen;
  constexpr int kBoxes = 800;
  for (int i = 0; i < kBoxes; ++i) {
    ui.openbox();
    // Set by hand and followed by a direct call, so that 800 boxes are drawn without stepping a
    // frame.
    ui.alowopen = true;
    const Balances before = Read(game);
    ui.tabtothebox();
    const std::string reward = Reward(before, Read(game));
    EXPECT_EQ(game.TextOf(ui.yourrandumitembox), reward);
    ++seen[reward];
  }
  // Fails both ways: a reward that never came up leaves too few keys, and a draw that paid nothing
  // or paid twice adds "no single reward" to them.
  ASSERT_EQ(seen.size(), 4u);
  for (const auto& [reward, count] : seen) {
    // The deviation is sqrt(800 * 0.25 * 0.75), about 12.2, so counts from 150 to 250 pass.
    EXPECT_NEAR(count, kBoxes / 4, 50) << reward;  // four standard deviations
  }
  EXPECT_EQ(OnDisk(game, "coin"), game.store().GetInt("coin")) << "flushed as drawn";
  EXPECT_EQ(OnDisk(game, "key"), game.store().GetInt("key"));
}

TEST(MysteryBox, TheShopsCoinRewardsAreSavedAtOnce) {
  InterfaceGame game(kEmptyYard);
  game.ui().Reward1000Coins();
  EXPECT_EQ(game.store().GetInt("coin"), 1000);
  EXPECT_EQ(OnDisk(game, "coin"), 1000);
  game.ui().WatchToGetCoins();
  EXPECT_TRUE(game.LogContains("No rewarded video is ready"));
  EXPECT_EQ(game.store().GetInt("coin"), 1000);
}

TEST(MysteryBox, SparklesFlyOffAtSpeedsThatNeverHangAndGoAfterASecondAndAHalf) {
  for (int i = 0; i < 2000; ++i) {
    const float speed = UiBoxEffct::RandomSpeed();
    ASSERT_GE(speed, -15);
    ASSERT_LE(speed, 14);
    ASSERT_FALSE(speed >= -1 && speed <= 1) << speed;
  }
  Loaded game;
  game.ui().openbox();
  ASSERT_TRUE(game.Click("box"));
  game.Step(1);
  const engine::GameObject* effects = game.Find("imgshow");
  ASSERT_NE(effects, nullptr);
  // Read at 1 s, before the first sparkle reaches its 1.5 s, so this is the number made so far,
  // about ten.
  const int made = static_cast<int>(effects->transform().childCount());
  EXPECT_GE(made, 8) << "one every 0.1 s";
  EXPECT_LE(made, 11);
  game.Step(1);
  // At one every 0.1 s, 2 s would pile up about 20; only those younger than 1.5 s, about 15, may
  // remain.
  EXPECT_LE(static_cast<int>(effects->transform().childCount()), 16) << "the first are gone by now";
}

}  // namespace
}  // namespace game
