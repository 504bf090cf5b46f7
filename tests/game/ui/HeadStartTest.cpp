// The head-start button at the start of a run: offered 2 s in for 3 s while head starts are owned,
// one head start per tap and never below none.
#include <gtest/gtest.h>

#include "InterfaceGame.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "game/track/Manageritem.h"

namespace game {
namespace {

using testing::InterfaceGame;
using testing::kEmptyYard;
using testing::Stored;

TEST(HeadStart, WithNoneOwnedTheButtonNeverShows) {
  InterfaceGame game(kEmptyYard);
  game.TapToStart();
  bool shown = false;
  for (int i = 0; i < 600; ++i) {
    game.StepFrames(1);
    shown = shown || game.Shown("btnitemfly");
  }
  EXPECT_FALSE(shown);
}

TEST(HeadStart, OfferedTwoSecondsInForThreeSecondsAndOneTapSpendsOne) {
  InterfaceGame game(kEmptyYard, Stored("fly", 2));
  game.TapToStart();
  game.Step(1.9);
  EXPECT_FALSE(game.ui().btnitemfly->enabled()) << "not live before 2 s";
  // 2 s of play time: the opening's ramp slows the clock to 0.6 on a first run.
  ASSERT_TRUE(game.StepUntil([&] { return game.ui().btnitemfly->enabled(); }, 1));
  ASSERT_TRUE(game.Shown("btnitemfly"));
  const double offered = engine::Time::preciseTime();
  EXPECT_EQ(game.TextOf(game.ui().CountItemFly), "2");
  ASSERT_TRUE(game.Click("btnitemfly"));
  ASSERT_TRUE(game.Click("btnitemfly"));  // within a second of the first
  EXPECT_EQ(game.store().GetInt("fly"), 1);
  EXPECT_EQ(game.TextOf(game.ui().CountItemFly), "1");
  EXPECT_TRUE(Manageritem::usingbayitembuy);
  EXPECT_TRUE(game.StepUntil([] { return Manageritem::baylongcoin; }, 1)) << "the long flight";
  game.Step(1.2);
  game.ui().ClicOnFly();
  EXPECT_EQ(game.store().GetInt("fly"), 1) << "none spent over a flight already under way";
  ASSERT_TRUE(game.StepUntil([&] { return !game.Shown("btnitemfly"); }, 6));
  EXPECT_NEAR(engine::Time::preciseTime() - offered, 3, 0.05) << "gone 3 s of play after it was offered";
}

TEST(HeadStart, TheLastHeadStartTakesTheButtonAwayAndNoneIsSpentBelowZero) {
  InterfaceGame game(kEmptyYard, Stored("fly", 1));
  game.TapToStart();
  ASSERT_TRUE(game.StepUntil([&] { return game.ui().btnitemfly->enabled(); }, 3));
  ASSERT_TRUE(game.Click("btnitemfly"));
  EXPECT_EQ(game.store().GetInt("fly"), 0);
  EXPECT_FALSE(game.Shown("btnitemfly"));
  Manageritem::baylongcoin = false;
  game.Step(1.5);
  game.ui().ClicOnFly();
  EXPECT_EQ(game.store().GetInt("fly"), 0);
}

}  // namespace
}  // namespace game
