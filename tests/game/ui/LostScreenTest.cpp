// A run's end on screen: the save-me offer and its prices, continuing with keys, declining (with and
// without a mystery box, or by letting the offer run out), the results and their count-up, the new
// best, the restart in place and the reload, and the ways out of the scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>

#include "InterfaceGame.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "game/runner/Camerafolow.h"
#include "game/runner/RunLog.h"
#include "game/runner/SwipeControls.h"
#include "game/track/Manageritem.h"
#include "game/ui/RunTotals.h"
#include "game/ui/StoredKeys.h"
#include "game/ui/inthepanelpause.h"

namespace game {
namespace {

using testing::InterfaceGame;
using testing::kEmptyYard;
using testing::Stored;

// Counts lines that contain the text anywhere, so a line holding it twice still counts once. The
// log is kept in a local so that both iterators come from the same container.
int LogCount(const InterfaceGame& game, const std::string& text) {
  const auto lines = game.log();
  return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                        [&](const std::string& l) { return l.find(text) != l.npos; }));
}

/// Steps until the scene has been built again (the interface controller was replaced).
bool Reloaded(InterfaceGame& game, double seconds) {
  // The current controller is remembered through a handle, which empties when that object is
  // destroyed. The wait ends only when the old one is gone and a new one is registered, so call
  // this before the reload happens; afterwards it would wait for another one.
  const engine::Handle<UImanager> before = UImanager::uimanager;
  return game.StepUntil([&] { return !before && UImanager::uimanager; }, seconds);
}

/// A best score no test run reaches: the results come straight after a decline.
const auto kFarBest = Stored("coinmuving", 1000000);

// The second report must change nothing: the death count stays 1 and the price stays at the first
// death's single key.
TEST(SaveMe, OneDeathReportedTwiceOpensOneOffer) {
  InterfaceGame game(kEmptyYard);
  game.StartRun();
  UImanager& ui = game.ui();
  ui.Lost();
  ui.Lost();
  game.Step(0.5);
  EXPECT_EQ(ui.checkthedie, 1);
  EXPECT_EQ(ui.needkey, 1);
  EXPECT_TRUE(game.Shown("panelseleckey"));
  EXPECT_EQ(game.TextOf(ui.yourkeyneed), "1");
  EXPECT_TRUE(game.store().HasKey("hd")) << "the first run is marked lost";
}

TEST(SaveMe, EachDeathOfARunCostsMoreKeys) {
  InterfaceGame game(kEmptyYard, Stored("key", 100));
  game.StartRun();
  UImanager& ui = game.ui();
  // The price is not a plain doubling, as it goes from 2 straight to 8. Starting with 100 keys,
  // the four continues leave 99, 97, 89 and 73.
  const int prices[] = {1, 2, 8, 16};
  int keys = 100;
  for (const int price : prices) {
    SCOPED_TRACE(price);
    game.Die();
    EXPECT_EQ(ui.needkey, price);
    EXPECT_EQ(game.TextOf(ui.yourkeyneed), std::to_string(price));
    EXPECT_EQ(game.TextOf(ui.yourkey), std::to_string(keys));
    ASSERT_TRUE(game.Click("ontheseleckey"));
    keys -= price;
    EXPECT_EQ(game.store().GetInt("key"), keys);
    ASSERT_TRUE(game.StepUntil([] { return Playermuving::isplay; }, 1)) << "the run goes on";
    game.Step(1);
  }
  EXPECT_EQ(RunLog::continues(), 4);
  EXPECT_EQ(UImanager::KeysForDeath(5), 32);
  // Doubling all the way to the fortieth death would overflow an int, so the price has to stop at
  // the largest value instead of wrapping to a negative one.
  EXPECT_EQ(UImanager::KeysForDeath(40), INT_MAX) << "never more than an int holds";
}

TEST(SaveMe, ExactlyThePriceContinuesAndLeavesNoKeys) {
  InterfaceGame game(kEmptyYard, Stored("key", 1));
  game.StartRun();
  // Taken before the death, as the height the revived runner is compared with.
  const float y = game.runner().transform().position().y;
  game.Die();
  game.PressKey(engine::Key::Return);  // the offer's main button
  EXPECT_EQ(game.store().GetInt("key"), 0);
  EXPECT_FALSE(game.Shown("panelseleckey"));
  EXPECT_GT(game.runner().transform().position().y, y + 2) << "revived above where it died";
  ASSERT_TRUE(game.StepUntil([] { return Playermuving::isplay; }, 1));
  // The hoverboard is barred only for a while: still off as the run resumes, back on 3.1 s later.
  EXPECT_FALSE(UImanager::getvan) << "no hoverboard by double tap just after a continue";
  game.Step(3.1);
  EXPECT_TRUE(UImanager::getvan);
  game.Step(6);
  EXPECT_TRUE(Playermuving::isplay) << "no offer is left to run out";
  EXPECT_FALSE(game.Shown("mainPanel"));
}

TEST(SaveMe, TooFewKeysOrNoVideoLeaveTheOfferOpen) {
  InterfaceGame game(kEmptyYard, Stored("key", 1));
  game.StartRun();
  // The single key pays for this first death, which leaves 0 against a price of 2 for the next.
  game.Die();
  game.Click("ontheseleckey");
  game.Step(1);
  game.Die();  // the second death of the run costs 2
  // The tap is accepted but refused for lack of keys: a notice opens, the stored count stays 0
  // rather than going to -2, and the offer remains behind the notice.
  ASSERT_TRUE(game.Click("ontheseleckey"));
  EXPECT_TRUE(game.Shown("notinapkey"));
  EXPECT_TRUE(game.LogContains("Key is low"));
  EXPECT_EQ(game.store().GetInt("key"), 0);
  ASSERT_TRUE(game.Click("Hidenotinnapkey"));
  EXPECT_FALSE(game.Shown("notinapkey"));
  ASSERT_TRUE(game.Click("ClickWatchAdsForSaveMe"));
  EXPECT_TRUE(game.LogContains("No rewarded video is ready"));
  EXPECT_TRUE(game.Shown("panelseleckey"));
  EXPECT_FALSE(Playermuving::isplay);
  EXPECT_FALSE(UImanager::selectkey);
}

TEST(SaveMe, TheOfferDeclinesByItselfWhenItsRingHasRunOut) {
  InterfaceGame game(kEmptyYard, kFarBest);
  game.StartRun();
  // The store starts without coins, so the 7 found there at the end can only be this run's, banked
  // when the offer lapsed with no tap.
  UImanager::coin = 7;
  game.Die();
  game.Step(UImanager::kSaveMeSeconds / 2);
  EXPECT_NEAR(game.ui().timerforkey->fillAmount(), 0.5f, 0.05f) << "the ring drains with the offer's time";
  EXPECT_TRUE(game.Shown("panelseleckey"));
  // Half the time has already passed, so the other half plus a margin of 0.2 s is all the offer
  // may still take.
  ASSERT_TRUE(game.StepUntil([&] { return game.Shown("mainPanel"); }, UImanager::kSaveMeSeconds / 2 + 0.2));
  EXPECT_FALSE(game.Shown("panelseleckey"));
  EXPECT_EQ(game.store().GetInt("coin"), 7) << "banked";
  EXPECT_FLOAT_EQ(game.ui().timerforkey->fillAmount(), 1) << "full again for the next offer";
}

TEST(SaveMe, TheOfferWaitsWhileTheGameOrTheApplicationIsPaused) {
  InterfaceGame game(kEmptyYard);
  game.StartRun();
  game.Die();
  // Two separate pauses are tried in turn, first a time scale of 0 and then a paused application.
  // Each lasts a second longer than the whole offer, so a timer that ignored either would have
  // declined by then. Once both are lifted the offer must still run out.
  engine::Time::SetTimeScale(0);
  game.Step(UImanager::kSaveMeSeconds + 1);
  EXPECT_TRUE(game.Shown("panelseleckey"));
  engine::Time::SetTimeScale(1);
  game.runtime().SetApplicationPaused(true);  // the window loses the focus
  game.Step(UImanager::kSaveMeSeconds + 1);
  EXPECT_TRUE(game.Shown("panelseleckey"));
  game.runtime().SetApplicationPaused(false);
  EXPECT_TRUE(game.StepUntil([&] { return game.Shown("mainPanel"); }, UImanager::kSaveMeSeconds + 0.2));
}

TEST(Results, DecliningBanksTheCoinsCountsThemUpAndReloadsAfterTheInterstitial) {
  InterfaceGame game(kEmptyYard, [](engine::SettingsStore& s) {
    s.SetInt("coin", 100);
    // The high best keeps the new-best screen away, so the results follow the decline directly.
    s.SetInt("coinmuving", 1000000);
  });
  game.StartRun();
  UImanager::coin = 19;
  game.Die();
  ASSERT_TRUE(game.Click("SaveMeCancel"));
  UImanager& ui = game.ui();
  EXPECT_TRUE(game.Shown("mainPanel"));
  EXPECT_FALSE(game.Shown("panelseleckey"));
  EXPECT_FALSE(game.Shown("BtnPause"));
  // The store gets the full 100 + 19 at once; the count-up that follows only changes what is
  // displayed.
  EXPECT_EQ(game.store().GetInt("coin"), 119);
  EXPECT_EQ(UImanager::coinforuplv, 5000);
  EXPECT_EQ(ui.checkthedie, 0);
  // 19 coins count up in steps of 19 / 20 = 0, then show exactly.
  game.Step(0.7);
  EXPECT_EQ(game.TextOf(ui.yourcoinnow), "0");
  EXPECT_EQ(game.TextOf(ui.yourcoin), "119");
  game.Step(0.7);
  EXPECT_EQ(game.TextOf(ui.yourcoinnow), "19");
  // The run's counter is emptied once the exact figure is shown, while RunTotals keeps the 19.
  EXPECT_EQ(UImanager::coin, 0);
  EXPECT_EQ(RunTotals::banked(), 19);
  ASSERT_TRUE(Reloaded(game, 4.5));
  EXPECT_EQ(LogCount(game, "replay"), 1);
  EXPECT_EQ(LogCount(game, "no interstitial"), 1);
  EXPECT_EQ(RunTotals::runs(), 1);
  EXPECT_EQ(RunTotals::banked(), 19) << "counted across the reload";
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
}

TEST(Results, AMysteryBoxFromTheRunOpensBeforeTheResults) {
  InterfaceGame game(kEmptyYard, Stored("coin", 10));
  game.StartRun();
  // Set by hand in place of collecting a box during the run. The decline clears the flag as it
  // opens the box panel, so one box is opened once.
  Manageritem::box = true;
  game.Die();
  ASSERT_TRUE(game.Click("SaveMeCancel"));
  EXPECT_TRUE(game.Shown("panelbox"));
  EXPECT_FALSE(game.Shown("mainPanel")) << "the results wait for the box";
  EXPECT_FALSE(Manageritem::box);
  // Waiting alone must not bring up the results; they need the box opened and then closed by taps.
  game.Step(3);
  EXPECT_FALSE(game.Shown("mainPanel"));
  ASSERT_TRUE(game.Click("box"));
  ASSERT_TRUE(game.Click("showtexbox"));
  // The first tap on the text comes straight after opening and is ignored. The same tap 2.1 s
  // later closes the panel and lets the results through.
  EXPECT_TRUE(game.Shown("panelbox")) << "not closed within 2 s of opening";
  game.Step(2.1);
  ASSERT_TRUE(game.Click("showtexbox"));
  EXPECT_FALSE(game.Shown("panelbox"));
  EXPECT_TRUE(game.Shown("mainPanel"));
}

TEST(Results, AScoreEqualToTheBestIsNoNewBestOneMoreIs) {
  // The comparison is strict: against a best of 500, a score of 500 gives no new best and 501
  // does. The store holds the score after either run, which for 500 is the value it already had.
  for (const int score : {500, 501}) {
    InterfaceGame game(kEmptyYard, Stored("coinmuving", 500));
    game.StartRun();
    UImanager::distanceValue = score;
    Playermuving::isplay = false;  // the score stays as it is
    game.ui().Lost();
    EXPECT_EQ(game.ui().showthenewsocore, score == 501) << score;
    EXPECT_EQ(game.store().GetInt("coinmuving"), score) << "stored at the death";
    game.StepUntil([&] { return game.Shown("panelseleckey"); }, 1);
    ASSERT_TRUE(game.Click("SaveMeCancel"));
    EXPECT_EQ(game.Shown("newcoinmaxmung"), score == 501) << score;
    // The rest concerns the new-best screen, which an equal score never opens.
    if (score != 501) continue;
    EXPECT_EQ(game.TextOf(game.ui().newsoccoretxt), "501");
    EXPECT_TRUE(game.Shown("opennewHideSocore")) << "the character showcase";
    ASSERT_TRUE(game.Click("tabtabcontinued"));
    EXPECT_FALSE(game.Shown("newcoinmaxmung"));
    EXPECT_TRUE(game.Shown("panellost"));
    game.Step(2.5);
    EXPECT_EQ(game.TextOf(game.ui().yourcoinmuvingnow), "501");
  }
}

TEST(Results, TheCoinsAreBankedOnceWhateverReachesTheResults) {
  InterfaceGame game(kEmptyYard);
  game.StartRun();
  UImanager::coin = 40;
  game.Die();
  UImanager& ui = game.ui();
  // Three ways into the results are tried on one death: two declines and the results routine
  // started directly. Banking on each would store 80 or 120 instead of 40.
  ui.SaveMeCancel();
  ui.SaveMeCancel();
  ui.StartRoutine(ui.playopenmenumainsocore());
  game.Step(0.5);
  EXPECT_EQ(game.store().GetInt("coin"), 40);
}

TEST(Results, PlayAgainRestartsTheEndlessRunInPlaceAndReloadsACampaignLevel) {
  {
    // Each half has its own block, so the first game is destroyed before the second is built; both
    // use the same static run state.
    InterfaceGame game(kEmptyYard, kFarBest);
    game.StartRun();
    game.Die();
    ASSERT_TRUE(game.Click("SaveMeCancel"));
    game.Step(1.2);
    // Kept as a plain pointer only to compare identity later; it is never dereferenced.
    const UImanager* ui = UImanager::uimanager.get();
    game.PressKey(engine::Key::Return);  // the results' main button
    EXPECT_TRUE(Playermuving::isplay);
    EXPECT_GE(Playermuving::speedmuving, 15);
    EXPECT_FALSE(game.Shown("mainPanel"));
    EXPECT_TRUE(game.Shown("BtnPause"));
    // Longer than the 4.5 s within which the untouched results reload in the banking test, so a
    // reload still queued would show up here as a different controller.
    game.Step(6);
    EXPECT_EQ(UImanager::uimanager.get(), ui) << "the reload the results had queued is cancelled";
    EXPECT_TRUE(Playermuving::isplay);
    // The restart counts as a run of its own even though the scene was not rebuilt.
    EXPECT_EQ(RunTotals::runs(), 2);
    const auto* camera = Camerafolow::camfolowplayer->GetComponent<engine::Camera>();
    EXPECT_GT(camera->farClipPlane, 100) << "the yard is in view again";
  }
  {
    InterfaceGame game(kEmptyYard, [](engine::SettingsStore& s) {
      // A stored campaign mode puts the level map in front of the start, so this half closes the
      // map, taps to start and waits for the speed itself instead of calling StartRun.
      s.SetString(storedkey::Mode, "Distance");
      s.SetInt("coinmuving", 1000000);
    });
    ASSERT_TRUE(game.StepUntil([&] { return game.Shown("levelMap"); }, 8));
    game.Click("MapClose");
    game.Click("tabToStart");
    ASSERT_TRUE(game.StepUntil([] { return Playermuving::speedmuving > 15; }, 5));
    game.Die();
    ASSERT_TRUE(game.Click("SaveMeCancel"));
    // Taken before the tap so that it can be seen to empty. No frames are stepped between the tap
    // and the check, which is how a delayed reload would be caught.
    const engine::Handle<UImanager> before = UImanager::uimanager;
    ASSERT_TRUE(game.Click("playAgain"));
    EXPECT_FALSE(before) << "reloaded at once, in the frame of the tap";
    EXPECT_FALSE(game.LogContains("replay")) << "no advertisement first";
  }
}

TEST(Results, ALevelsFinishOpensNoOffer) {
  InterfaceGame game(kEmptyYard);
  game.StartRun();
  // The finish is reported before the death, and that order is the point: the death that follows
  // must not open an offer. The one second stepped is as long as Die allows an offer to appear.
  game.ui().LostMe();
  game.runner().enterthedie();
  game.Step(1);
  EXPECT_FALSE(game.Shown("panelseleckey"));
}

TEST(Results, AgainGoesBackToTheStartScreenOfThePlayScene) {
  InterfaceGame game(kEmptyYard, kFarBest);
  game.StartRun();
  game.Die();
  ASSERT_TRUE(game.Click("SaveMeCancel"));
  game.ui().Again();
  EXPECT_TRUE(game.Shown("panelmain"));
  EXPECT_TRUE(game.Shown("btnplay"));
  EXPECT_FALSE(game.Shown("panelcoin"));
  EXPECT_FALSE(game.Shown("panelseleckey"));
  EXPECT_TRUE(game.ui().alowcall);
  EXPECT_TRUE(game.ui().calll);
}

TEST(LeavingTheScene, HomeLoadsTheMenuAndTheFirstSceneTheSplashAtFullSpeed) {
  {
    InterfaceGame game(kEmptyYard);
    game.StartRun();
    game.PressKey(engine::Key::Escape);
    // Both exits start from a pause, with the clock at 0. Unless leaving restores it to 1, the
    // next scene would begin frozen.
    ASSERT_FLOAT_EQ(engine::Time::timeScale(), 0);
    ASSERT_TRUE(game.Click("gotohome"));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    EXPECT_EQ(game.scene().name(), "MainMenu");
  }
  {
    InterfaceGame game(kEmptyYard);
    game.StartRun();
    game.PressKey(engine::Key::Escape);
    ASSERT_FLOAT_EQ(engine::Time::timeScale(), 0);
    // Called directly rather than through a button, so a frame is stepped before the new scene is
    // checked.
    game.ui().MainMenu();
    game.StepFrames(1);
    EXPECT_EQ(game.scene().name(), "splash") << "the first scene in build order";
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    EXPECT_TRUE(game.StepUntil([&] { return game.scene().name() == "MainMenu"; }, 5))
        << "the splash's wait ends";
  }
}

TEST(Pause, RefusedBeforeThePaceIsUpButTheInterstitialIsAskedForOnce) {
  InterfaceGame game(kEmptyYard);
  game.TapToStart();
  // Pausing needs a speed above 10. This early tap is therefore refused, and the clock and the
  // swipes carry on as before.
  ASSERT_LE(Playermuving::speedmuving, 10);
  ASSERT_TRUE(game.Click("BtnPause"));
  EXPECT_FALSE(game.Shown("panelpause"));
  EXPECT_GT(engine::Time::timeScale(), 0);
  EXPECT_TRUE(game.FindComponent<SwipeControls>()->enabled()) << "swipes wait only in a real pause";
  EXPECT_EQ(LogCount(game, "no interstitial"), 1);
  ASSERT_TRUE(game.StepUntil([] { return Playermuving::speedmuving > 10; }, 4));
  game.PressKey(engine::Key::P);
  EXPECT_TRUE(game.Shown("panelpause"));
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
  EXPECT_FALSE(game.FindComponent<SwipeControls>()->enabled());
  // Both attempts log the pause advertisement, giving 2 of those lines, but only the first goes on
  // to ask for an interstitial.
  EXPECT_EQ(LogCount(game, "no interstitial"), 1) << "once per scene";
  EXPECT_EQ(LogCount(game, "Puase ads"), 2);
}

TEST(Pause, TheCountdownCountsThreeTwoOneAndGivesTheSavedTimeScaleBack) {
  InterfaceGame game(kEmptyYard);
  game.StartRun();
  // A value other than 1 is needed here: it tells restoring the saved scale apart from simply
  // resetting it to normal.
  engine::Time::SetTimeScale(0.9f);
  game.PressKey(engine::Key::Escape);
  ASSERT_TRUE(game.Shown("panelpause"));
  const float z = game.runner().transform().position().z;
  game.Step(2);
  EXPECT_FLOAT_EQ(game.runner().transform().position().z, z) << "held";
  game.PressKey(engine::Key::Return);  // the pause panel's resume
  EXPECT_FALSE(game.Shown("panelpause"));
  EXPECT_TRUE(game.Shown("showtextwhait"));
  EXPECT_TRUE(game.FindComponent<SwipeControls>()->enabled());
  std::string seen;
  ASSERT_TRUE(game.StepUntil(
      [&] {
        const engine::GameObject* count = game.Find("showtextwhait");
        if (count) {
          const std::string& n = count->GetComponentInChildren<engine::Text>()->text;
          // The label is sampled repeatedly, so a digit is added only when it differs from the
          // last one kept: samples of 3, 3, 2, 2, 1 become "321". A missing label object ends the
          // wait.
          if (seen.empty() || seen.back() != n.back()) seen += n;
        }
        return !count;
      },
      4));
  EXPECT_EQ(seen, "321");
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.9f);
  EXPECT_FLOAT_EQ(Playermuving::speedmuving, 15);
  game.Step(0.5);
  EXPECT_GT(game.runner().transform().position().z, z + 3) << "the run goes on";
}

TEST(Pause, LosingTheWindowPausesTheRunAndSaves) {
  InterfaceGame game(kEmptyYard);
  game.StartRun();
  game.runtime().SetApplicationPaused(true);
  // The clock stops within the call itself, while the pause panel is checked only after one more
  // frame.
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
  EXPECT_TRUE(game.LogContains("Application paused: progress saved"));
  game.StepFrames(1);
  EXPECT_TRUE(game.Shown("panelpause"));
  // Regaining the window must not resume the run: the panel stays up and the clock stays at 0.
  game.runtime().SetApplicationPaused(false);
  game.StepFrames(1);
  EXPECT_TRUE(game.Shown("panelpause")) << "the player resumes";
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
}

TEST(Pause, SettingsOpenedFromThePauseCloseBackOntoIt) {
  InterfaceGame game(kEmptyYard);
  game.StartRun();
  game.PressKey(engine::Key::Escape);
  ASSERT_TRUE(game.Click("OnenMenuSetting"));
  EXPECT_TRUE(game.Shown("showsetting"));
  EXPECT_FALSE(game.Shown("btnsetinginthemain"));
  // This flag is set while settings opened from the pause are showing and cleared when they close,
  // and closing leads back to the pause panel, not the main one.
  EXPECT_TRUE(inthepanelpause::ispause);
  // With the settings on top of the pause panel, Return must reach the settings' button; if it
  // reached the pause's resume, the last check would find the pause panel gone.
  game.PressKey(engine::Key::Return);  // the settings' done
  EXPECT_FALSE(game.Shown("showsetting"));
  EXPECT_FALSE(game.Shown("panelmain"));
  EXPECT_FALSE(inthepanelpause::ispause);
  EXPECT_TRUE(game.Shown("panelpause"));
}

}  // namespace
}  // namespace game
