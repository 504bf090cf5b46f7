// The run display: the loading bar and what follows it, the start of a run, the in-run counters with
// their leading zeros, the speed-up, and the power-up timer bars.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "InterfaceGame.h"
#include "engine/core/Time.h"
#include "engine/ui/Slider.h"
#include "game/track/Manageritem.h"
#include "game/ui/StoredKeys.h"
#include "game/ui/autoscale.h"

namespace game {
namespace {

using testing::InterfaceGame;
using testing::kEmptyYard;
using testing::Stored;

// Tells whether the clip was played at all, not how often.
bool Heard(const InterfaceGame& game, const std::string& clip) {
  const auto& sounds = game.sounds();
  return std::any_of(sounds.begin(), sounds.end(), [&](const auto& s) { return s.clip == clip; });
}

TEST(Loading, TheBarFillsInAHundredStepsOfAtLeast40MsThenTheStartShows) {
  InterfaceGame game(kEmptyYard);
  EXPECT_TRUE(game.Shown("paneloading"));
  EXPECT_FALSE(game.Shown("panelmain")) << "hidden while loading";
  std::vector<int> values;
  double done = 0;
  // The 10 s limit ends the loop if the bar gets stuck; the comparison of values below then fails
  // instead of the test hanging.
  while (game.Shown("paneloading") && engine::Time::preciseTime() < 10) {
    const int v = static_cast<int>(game.ui().Ontheloading->value());
    // A value stays for several frames, so it is recorded only when it differs from the last one.
    // A skipped or reversed step would still show up in the list.
    if (values.empty() || values.back() != v) values.push_back(v);
    game.StepFrames(1);
    done = engine::Time::preciseTime();
  }
  // The loop ends before it reads the frame that hid the panel, so that value is added here with
  // no check for a repeat. The bar must therefore reach 99 in the very frame that hides the panel:
  // had 99 been seen earlier, the list would hold it twice.
  values.push_back(static_cast<int>(game.ui().Ontheloading->value()));
  std::vector<int> expected(100);
  for (int i = 0; i < 100; ++i)
    expected[static_cast<std::size_t>(i)] = i;
  EXPECT_EQ(values, expected) << "every step from 0 to 99, one at a time";
  EXPECT_GE(done, 4.0) << "100 waits of 0.04 s";
  // At 60 frames a second a wait overshoots by at most 0.0167 s, so 100 waits take at most 100 *
  // 0.0567 = 5.67 s.
  EXPECT_LT(done, 5.7) << "each wait ends within a frame of its time";
  EXPECT_TRUE(game.Shown("tabToStart"));
  EXPECT_TRUE(game.Shown("panelmain"));
}

TEST(Loading, TheModeDecidesBetweenTheTapToStartAndTheLevelMap) {
  struct Case {
    const char* mode;  // nullptr: never stored
    bool levelMap;
  };
  // Only the two level modes open the map. An absent mode and an unknown one such as "Chess" are
  // handled like "Infinite".
  const Case cases[] = {
      {nullptr, false}, {"Infinite", false}, {"Distance", true}, {"Rescue", true}, {"Chess", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode ? c.mode : "absent");
    InterfaceGame game(kEmptyYard, [&](engine::SettingsStore& s) {
      // For nullptr the key is left out of the store altogether, which tests an absent mode and
      // not an empty one.
      if (c.mode) s.SetString(storedkey::Mode, c.mode);
    });
    ASSERT_TRUE(game.StepUntil([&] { return !game.Shown("paneloading"); }, 8));
    EXPECT_EQ(game.Shown("levelMap"), c.levelMap);
    EXPECT_EQ(game.Shown("tabToStart"), !c.levelMap);
    EXPECT_EQ(game.Shown("panelmain"), !c.levelMap);
    if (!c.levelMap) continue;
    // Closing the map shows the tap-to-start on its own, where it can be tapped.
    ASSERT_TRUE(game.Click("MapClose"));
    EXPECT_FALSE(game.Shown("levelMap"));
    EXPECT_TRUE(game.Shown("tabToStart"));
    ASSERT_TRUE(game.Click("tabToStart"));
    EXPECT_TRUE(game.StepUntil([] { return Playermuving::isplay; }, 4)) << "the tap starts the run";
  }
}

TEST(StartOfARun, TheSirenAndTheMusicPlayOnlyWithSoundOn) {
  for (const int setting : {1, 0}) {
    SCOPED_TRACE(setting);
    // A new game for each setting, so the sounds heard in the first pass can't count in the
    // second.
    InterfaceGame game(kEmptyYard, Stored("setting", setting));
    game.TapToStart();
    EXPECT_EQ(Heard(game, "police"), setting == 1);
    EXPECT_EQ(Heard(game, "backgroud"), setting == 1);
    EXPECT_FLOAT_EQ(Playermuving::speedmuving, 5) << "the opening pace";
    EXPECT_TRUE(game.Shown("panelcoin"));
    EXPECT_FALSE(game.Shown("panelmain"));
  }
}

TEST(StartOfARun, AReturnPressedWhileLoadingStartsTheRunOnceTheStartShows) {
  InterfaceGame game(kEmptyYard);
  game.PressKey(engine::Key::Return);
  game.Step(1);
  // After 1 s the bar, which needs at least 4 s, is still filling. The key press must not start
  // the run yet, but must be remembered until the start shows.
  EXPECT_FALSE(Playermuving::isplay);
  ASSERT_TRUE(game.StepUntil([] { return Playermuving::isplay; }, 10));
  EXPECT_FALSE(game.Shown("tabToStart"));
}

TEST(InRunDisplay, BestScoreAndScoreStillToBeat) {
  struct Case {
    int best;
    int score;
    const char* startScreen;
    const char* toBeat;
  };
  // What is left to beat is best minus score, 5000 - 1234 = 3766, and it stops at "000" once the
  // score is level or ahead. With no best score the start screen shows words in place of a number.
  const Case cases[] = {
      {0, 0, "High score", "000"}, {0, 250, "High score", "000"}, {5000, 1234, "5000", "3766"},
      {5000, 5000, "5000", "000"}, {5000, 7000, "5000", "000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.best);
    InterfaceGame game(kEmptyYard, Stored("coinmuving", c.best));
    EXPECT_EQ(game.TextOf(game.ui().ShowHighscor3D), c.startScreen);
    game.StartRun();
    UImanager::distanceValue = c.score;
    // Called directly, with no frame stepped after the score is set, so the text is worked out
    // from exactly that score.
    game.ui().FixedUpdate();
    EXPECT_EQ(game.TextOf(game.ui().gettex), c.toBeat) << c.score;
  }
}

TEST(InRunDisplay, ThePaceRisesOnceTheScorePassesEachDoublingThreshold) {
  InterfaceGame game(kEmptyYard);
  game.StartRun();
  UImanager& ui = game.ui();
  // Scale and threshold are given known starting values here, since each row below builds on the
  // state the row before it left behind.
  engine::Time::SetTimeScale(0.8f);
  UImanager::coinforuplv = 1000;
  struct Step {
    int score;
    float scale;
    int threshold;
  };
  // Passing the threshold adds 0.05 to the time scale and doubles the threshold: 1001 is beyond
  // 1000, so 0.80 becomes 0.85 and the next step waits until the score is beyond 2000.
  const Step steps[] = {
      {1000, 0.80f, 1000},  // not beyond the threshold
      {1001, 0.85f, 2000}, {1500, 0.85f, 2000},  {2000, 0.85f, 2000},   {2001, 0.90f, 4000},
      {4001, 0.95f, 8000}, {8001, 1.00f, 16000}, {16001, 1.05f, 32000},
  };
  for (const Step& s : steps) {
    UImanager::distanceValue = s.score;
    ui.FixedUpdate();
    EXPECT_NEAR(engine::Time::timeScale(), s.scale, 1e-4) << s.score;
    EXPECT_EQ(UImanager::coinforuplv, s.threshold) << s.score;
  }
  // One step per physics step, however far the score is beyond.
  UImanager::distanceValue = 1000000;
  // The score is also beyond 64000 and several later thresholds, yet one call moves the threshold
  // only from 32000 to 64000.
  ui.FixedUpdate();
  EXPECT_EQ(UImanager::coinforuplv, 64000);
  // The scale is now about 1.10, and float rounding decides whether that counts as past 1.1, so
  // both 1.10 and 1.15 are accepted. Without the cap, four more doublings would pass 1000000 and
  // take the scale to 1.30.
  for (int i = 0; i < 20; ++i)
    ui.FixedUpdate();
  EXPECT_LE(engine::Time::timeScale(), 1.15f + 1e-4) << "no step once the scale is past 1.1";
  EXPECT_GE(engine::Time::timeScale(), 1.1f - 1e-4);
}

TEST(InRunDisplay, LeadingZerosGiveTheScoreSixDigitsAndTheCoinsFive) {
  struct Case {
    const char* score;
    const char* coins;
    const char* paddedScore;
    const char* paddedCoins;
  };
  // The last row is already wider than both fields and must come through unchanged, neither padded
  // nor cut.
  const Case cases[] = {
      {"42", "3", "000042", "00003"},
      {"7", "12", "000007", "00012"},
      {"123", "123", "000123", "00123"},
      {"12345", "1234", "012345", "01234"},
      {"1234567", "123456", "1234567", "123456"},
  };
  InterfaceGame game(kEmptyYard);
  game.StartRun();
  UImanager& ui = game.ui();
  for (const Case& c : cases) {
    ui.distanceText->text = c.score;
    ui.coinmain->text = c.coins;
    // One call must reach the full width, although a single rewrite can fall short of it, as the
    // checks after the loop show.
    autoscale::atsc->toscale();
    EXPECT_EQ(ui.distanceText->text, c.paddedScore);
    EXPECT_EQ(ui.coinmain->text, c.paddedCoins);
  }
  // One rewrite of the rules: a count of 3 first gets three zeros, the settled text a fourth.
  EXPECT_EQ(autoscale::WithCoinZeros("3"), "0003");
  EXPECT_EQ(autoscale::WithCoinZeros("0003"), "00003");
  EXPECT_EQ(autoscale::WithScoreZeros("7"), "00007");

  // In a run, the plain numbers the display writes are padded within two frames.
  Playermuving::speedmuving = 0;
  UImanager::coin = 3;
  game.StepFrames(2);
  EXPECT_EQ(ui.coinmain->text, "00003");
  // Only the width is checked, because this part of the test sets the coins but no score.
  EXPECT_EQ(ui.distanceText->text.size(), 6u) << ui.distanceText->text;
}

TEST(TimerBars, TheLengthComesFromTheUpgradeLevelAndASecondPickupRestartsTheBar) {
  struct Case {
    const char* levelKey;
    int level;
    engine::Routine (UImanager::*start)(int);
    bool* flag;
    const char* frame;
  };
  const Case cases[] = {
      {"magnet", 2, &UImanager::delayslideritemhut, &Manageritem::hutcoin, "panelsliderhut"},
      {"x2", 0, &UImanager::delayslideritemx2, &Manageritem::x2coin, "panelsliderx2"},
      {"giay", 6, &UImanager::delayslideritemgiay, &Manageritem::giay, "panelslidergiay"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.levelKey);
    InterfaceGame game(kEmptyYard, Stored(c.levelKey, c.level));
    game.StartRun();
    UImanager& ui = game.ui();
    // A tick is 0.1 s, so level 2 gives 160 ticks or 16 s, level 0 gives 10 s and level 6 gives 28
    // s.
    const int ticks = c.level * 30 + 100;
    ui.StartRoutine((ui.*c.start)(0));
    game.StepFrames(1);
    EXPECT_TRUE(*c.flag);
    ASSERT_TRUE(game.Shown(c.frame));
    engine::GameObject* frame = game.Find(c.frame);
    const engine::Slider* bar = frame->GetComponentInChildren<engine::Slider>();
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->maxValue, static_cast<float>(ticks));
    // 50 ticks before its end a second pickup: 0.2 s later a full bar starts again.
    game.Step((ticks - 50) * 0.1);
    EXPECT_NEAR(bar->value(), ticks - 50, 2);
    // The first routine is still running at this point. It has to give way to the new one without
    // clearing the flag, or the power-up would stop between the two bars.
    ui.StartRoutine((ui.*c.start)(0));
    game.Step(0.3);
    EXPECT_TRUE(*c.flag) << "the power-up goes on";
    EXPECT_LT(bar->value(), 4) << "the bar starts again";
    // At level 2 this is 15 s, while the first bar had only 5 s left at the second pickup. A
    // leftover first routine would have ended the power-up by now.
    game.Step((ticks - 10) * 0.1);
    EXPECT_TRUE(*c.flag) << "well past the first bar's end";
    EXPECT_TRUE(game.Shown(c.frame));
    ASSERT_TRUE(game.StepUntil([&] { return !*c.flag; }, 2)) << "the bar runs out and ends the power-up";
    EXPECT_FALSE(game.Shown(c.frame));
  }
}

TEST(TimerBars, TheJetpackFliesOnThreeSecondsAfterItsBarIsFull) {
  InterfaceGame game(kEmptyYard, Stored("itemfly", 1));
  game.StartRun();
  UImanager& ui = game.ui();
  // Set by hand because the routine is started without a pickup; the bar goes away when this flag
  // is false.
  Manageritem::baylongcoin = true;
  ui.StartRoutine(ui.delayslideritembay(0));
  game.StepFrames(1);
  EXPECT_TRUE(game.Shown("panelsliderbay"));
  // Level 1 gives 100 + 30 = 130 ticks. The flight should end at about 16 s, so 15.7 s is just
  // short of it and the 0.6 s allowed below reaches just past it.
  game.Step(13 + 2.7);  // 130 ticks, then most of the tail
  EXPECT_TRUE(Manageritem::baylongcoin) << "still flying in the tail";
  ASSERT_TRUE(game.StepUntil([] { return !Manageritem::baylongcoin; }, 0.6)) << "the flight ends after 3 s";
  // The flag falls first; one more frame lets the bar follow it.
  game.StepFrames(1);
  EXPECT_FALSE(game.Shown("panelsliderbay"));
}

TEST(TimerBars, AFlightThatEndsEarlyTakesItsBarAway) {
  InterfaceGame game(kEmptyYard);
  game.StartRun();
  UImanager& ui = game.ui();
  Manageritem::baylongcoin = true;
  ui.StartRoutine(ui.delayslideritembay(0));
  // Even the shortest bar runs for 10 s, so at 2 s only the cleared flag can be what hides it.
  game.Step(2);
  Manageritem::baylongcoin = false;
  game.Step(0.2);
  EXPECT_FALSE(game.Shown("panelsliderbay"));
}

}  // namespace
}  // namespace game
