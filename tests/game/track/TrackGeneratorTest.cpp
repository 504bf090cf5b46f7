// The endless track: the start build, the block cycle, the placement of obstacle groups and its
// gates, and the two resets.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "fixtures/TrackFixture.h"
#include "game/runner/Playermuving.h"
#include "game/track/Makesupway.h"
#include "game/track/Manageritem.h"

namespace game {
namespace {

using testing::TrackFixture;

// The handle is followed without a check, so the object must still exist.
float Z(const engine::Handle<engine::GameObject>& object) {
  return object->transform().position().z;
}

// Map1 and Map2 take 80 units each. The three lists follow with two blocks of 40 each, at 160 and
// 200, 240 and 280, 320 and 360, so the last one ends at the front, 400.
TEST(TrackGenerator, TheStartBuildLaysFourHundredUnitsOfTrack) {
  TrackFixture game;
  game.Step(1.0);
  Makesupway& track = game.track();
  EXPECT_FLOAT_EQ(Z(track.Map1), 0);
  EXPECT_FLOAT_EQ(Z(track.Map2), 80);
  const std::pair<Makesupway::ObjectList*, float> lists[] = {
      {&track.map2, 160}, {&track.map21, 240}, {&track.map22, 320}};
  for (const auto& [list, first] : lists) {
    // Checked with an assert because the next lines index both entries.
    ASSERT_EQ(list->size(), 2u);
    EXPECT_FLOAT_EQ(Z((*list)[0]), first);
    EXPECT_FLOAT_EQ(Z((*list)[1]), first + 40);
    EXPECT_TRUE((*list)[0]->activeInHierarchy());
  }
  EXPECT_FLOAT_EQ(track.location.z, 400) << "the front of the track";
  EXPECT_TRUE(track.Map1->activeInHierarchy());
}

// The trigger lines lie 80 units apart, at 100, 180 and 260. Each one sends the rearmost 80 units
// of track to the front and moves the front on by as much: from 400 over three lines to 640, with
// the next line at 340.
TEST(TrackGenerator, EachTriggerLineMovesTheNextBlockToTheFront) {
  TrackFixture game;
  game.FinishStartBuild();
  Makesupway& track = game.track();
  struct Step {
    float runnerZ;
    // A callable rather than a number, so that the position is read after the step and not when
    // the table is built.
    std::function<float()> moved;
    float to;
  };
  // The last two rows share one trigger line, since a list moves as a pair: its halves land at 560
  // and 600. Placing the runner at 260 a second time moves nothing more, because the next line is
  // already at 340.
  const Step steps[] = {
      {100, [&] { return Z(track.Map1); }, 400},
      {180, [&] { return Z(track.Map2); }, 480},
      {260, [&] { return Z(track.map2[0]); }, 560},
      {260, [&] { return Z(track.map2[1]); }, 600},
  };
  for (const Step& step : steps) {
    game.PlaceRunnerAt(step.runnerZ);
    game.Step(0.1);
    EXPECT_FLOAT_EQ(step.moved(), step.to) << "runner at " << step.runnerZ;
  }
  EXPECT_FLOAT_EQ(Makesupway::checkshowx, 340);
  EXPECT_FLOAT_EQ(track.location.z, 640);
}

TEST(TrackGenerator, StartGroupsStandThirtyAndOneHundredTenAheadOrOneAtNinetyFiveInTheTutorial) {
  // A normal run places two groups whose first objects stand 30 and 110 units ahead of the generator;
  // a first run only one, at 95.
  for (const bool tutorial : {false, true}) {
    TrackFixture game(tutorial ? std::function<void(engine::SettingsStore&)>() : testing::SeenFirstRun);
    game.FinishStartBuild();
    std::vector<float> placed;
    for (int n : game.GroupsAhead(-50))
      placed.push_back(game.GroupZ(n));
    // Which group numbers are drawn is not fixed, so only the distances are compared, nearest
    // first.
    std::sort(placed.begin(), placed.end());
    const std::vector<float> expected = tutorial ? std::vector<float>{95} : std::vector<float>{30, 110};
    // An assert, because the loop below indexes `placed` by the length of `expected`.
    ASSERT_EQ(placed.size(), expected.size()) << (tutorial ? "tutorial" : "normal");
    for (std::size_t i = 0; i < expected.size(); ++i)
      EXPECT_NEAR(placed[i], expected[i], 0.1f);
    EXPECT_EQ(Makesupway::isnewgame, tutorial);
    EXPECT_EQ(game.track().MapHowToPlay->activeSelf(), tutorial);
  }
}

/// Runs the yard over `triggers` trigger lines, one every 0.6 s, and returns the groups placed in
/// order (the start groups first).
std::vector<int> PlacementsOver(TrackFixture& game, int triggers) {
  std::vector<int> order;
  std::map<int, float> lastZ;
  // Finds placements by comparing positions: a group counts as placed when its z has grown by more
  // than 1 since the last look. Groups that stay or are moved back don't count, but their new z is
  // still noted, so that the next placement is measured from there. The first look only notes
  // where the groups stand.
  const auto collect = [&] {
    std::vector<std::pair<float, int>> moved;
    for (int n = 1; n <= 15; ++n) {
      const float z = game.GroupZ(n);
      if (lastZ.count(n) && z > lastZ[n] + 1) moved.emplace_back(z, n);
      lastZ[n] = z;
    }
    // Two groups may have moved since the last look, as the start groups do; the nearer one, which
    // the runner meets first, goes first in the order.
    std::sort(moved.begin(), moved.end());
    for (const auto& [z, n] : moved)
      order.push_back(n);
  };
  game.Step(3.0);  // groups built, before they are hidden and the start groups placed
  collect();
  game.Step(1.5);
  collect();
  for (int i = 0; i < triggers; ++i) {
    // checkshowx is read again on each pass because every trigger moves the line on. The 0.6 s
    // that follow are longer than the half second in which a second trigger places no group.
    game.PlaceRunnerAt(Makesupway::checkshowx);
    game.Step(0.6);
    collect();
  }
  return order;
}

TEST(TrackGenerator, NoGroupIsDrawnTwiceInARowAtTheStartOrDuringTheRun) {
  TrackFixture game;
  const std::vector<int> order = PlacementsOver(game, 60);
  // Not every trigger has to place a group, so 60 triggers need to give only 45 placements.
  ASSERT_GE(order.size(), 45u) << "most triggers place a group";
  for (std::size_t i = 1; i < order.size(); ++i)
    EXPECT_NE(order[i], order[i - 1]) << "placement " << i;
  EXPECT_LE(*std::max_element(order.begin(), order.end()), 15) << "groups 16 and above are never placed";
}

TEST(TrackGenerator, TwoTriggersWithinHalfASecondPlaceOneGroup) {
  TrackFixture game;
  game.FinishStartBuild();
  // Counted before the triggers, so that the check below measures only what they add.
  const auto before = game.GroupsAhead(150);
  game.PlaceRunnerAt(100);
  // Three frames and the 0.4 s below make 0.45 s, so both triggers fall within the half second.
  game.StepFrames(3);
  game.PlaceRunnerAt(180);
  game.Step(0.4);
  const auto after = game.GroupsAhead(150);
  EXPECT_EQ(after.size(), before.size() + 1);
  // The line went from 100 over 180 to 260, which takes two triggers. The gate holds back the
  // second group, not the second block move.
  EXPECT_FLOAT_EQ(Makesupway::checkshowx, 260) << "both triggers moved their block";
}

TEST(TrackGenerator, NoGroupInsideTheNoObstacleStretchNorAheadOfALongTrail) {
  struct Case {
    const char* what;
    float map4Ahead;   // Map4's z minus the runner's
    float trailAhead;  // the long trail's last coin's z minus the runner's; 0: no long flight
    bool placed;
  };
  // The rows come in pairs on either side of a limit. No group is placed while Map4 is between 120
  // ahead of the runner and 10 behind, nor while the end of a long trail is more than 120 ahead.
  // In the trail rows Map4 stands 500 ahead, so that only the trail decides.
  const Case cases[] = {
      {"before the stretch", 121, 0, true}, {"entering the stretch", 119, 0, false},
      {"in the block", -9, 0, false},       {"past the block", -11, 0, true},
      {"trail far ahead", 500, 121, false}, {"trail ending", 500, 119, true},
  };
  for (const Case& c : cases) {
    TrackFixture game;
    game.FinishStartBuild();
    Makesupway& track = game.track();
    const float at = 1000;
    game.PlaceRunnerAt(at);
    // A run is played, so that its coins stay, but the runner stands still.
    Playermuving::isplay = true;
    Playermuving::speedmuving = 0;
    track.Map4->transform().SetPosition({0, 0, at + c.map4Ahead});
    engine::GameObject& trailEnd = game.scene().CreateObject("coinendtem2");
    trailEnd.transform().SetPosition({0, 14.5f, at + c.trailAhead});
    if (c.trailAhead != 0) {
      // A long flight needs both the trail's end and the flag. With trailAhead 0 neither is set,
      // and the object created above plays no part.
      track.coinend = &trailEnd;
      Manageritem::baylongcoin = true;
    }
    // Brings the trigger line to the runner, who stands still and would not reach it by himself.
    Makesupway::checkshowx = at;
    game.Step(2.5);
    const bool placed = !game.GroupsAhead(at).empty();
    EXPECT_EQ(placed, c.placed) << c.what;
    if (placed) {
      const int coins = game.CoinsBetween(at, at + 200);
      if (c.trailAhead != 0) {
        EXPECT_EQ(coins, 0) << c.what << ": a group placed in a long flight gets no coins";
      } else {
        EXPECT_GT(coins, 0) << c.what;
      }
    }
  }
}

TEST(TrackGenerator, TheResetsPushTheGroupsBackAndLayFreshCoinsAheadOfTheRunner) {
  struct Case {
    bool giveUp;  // the player gave up; otherwise a hoverboard crash
    float pastMap4;
  };
  // The distance past Map4 at which each reset sets the runner down. Map4 is put 20 behind him, so
  // giving up moves him 65 units on from where he was and a crash 70.
  const Case cases[] = {{true, 85}, {false, 90}};
  for (const Case& c : cases) {
    TrackFixture game;
    game.FinishStartBuild();
    game.StartRun();
    Makesupway& track = game.track();
    game.Step(1.0);
    const float runnerZ = game.runner().transform().position().z;
    track.Map4->transform().SetPosition({0, 0, runnerZ - 20});
    const std::vector<int> ahead = game.GroupsAhead(runnerZ);
    ASSERT_FALSE(ahead.empty());
    const float groupZ = game.GroupZ(ahead.front());
    ASSERT_GT(track.ManagerAllcoin.size(), 0u);
    // A copy of the handles, since the reset fills the track's own list anew. A handle turns false
    // once its object is gone, which is how the old coins are checked later.
    std::vector<engine::Handle<engine::GameObject>> old = track.ManagerAllcoin;

    track.StartRoutine(c.giveUp ? track.MuvingbackAllemtyWendie()
                                : track.MuvingbackAllemtyWenhaveitemVan(true));
    const float map4 = runnerZ - 20;
    // map4 + 60 lies 40 units ahead of the runner, so passing it shows that the reset has moved
    // him. Stepping stops in that same frame, because any further running would spoil the 0.01
    // tolerance below.
    ASSERT_TRUE(game.StepUntil([&] { return game.runner().transform().position().z > map4 + 60; }, 1.0));
    EXPECT_NEAR(game.runner().transform().position().z, map4 + c.pastMap4, 0.01f)
        << "inside the no-obstacle block";
    EXPECT_NEAR(game.runner().transform().position().x, 0, 1e-3f);
    game.Step(1.5);
    EXPECT_LT(game.GroupZ(ahead.front()), groupZ - 250) << "pushed 300 back";
    EXPECT_TRUE(std::none_of(old.begin(), old.end(), [](const auto& h) { return static_cast<bool>(h); }))
        << "the old coins are gone";
    if (!c.giveUp) {
      // The reset lays its coins 16 ahead of where the runner was when it began. (After giving up
      // no run is played, and coins go by themselves.)
      EXPECT_GE(game.CoinsBetween(runnerZ + 16, runnerZ + 16 + 30), 5) << "the reset's own coin run stays";
    }
    // A crash on the hoverboard lets the run go on; giving up ends it.
    EXPECT_EQ(Playermuving::isplay, !c.giveUp);
  }
}

// alowback is the gate: the first reset closes it within two frames, a second one started
// meanwhile ends at once without running, and it opens again a little after the first is done.
TEST(TrackGenerator, AHoverboardResetCannotOverlapAnother) {
  TrackFixture game;
  game.FinishStartBuild();
  Makesupway& track = game.track();
  track.StartRoutine(track.MuvingbackAllemtyWenhaveitemVan(true));
  game.StepFrames(2);
  EXPECT_FALSE(track.alowback);
  const engine::RoutineRef second = track.StartRoutine(track.MuvingbackAllemtyWenhaveitemVan(true));
  EXPECT_FALSE(second.running()) << "refused at once";
  game.Step(0.6);
  EXPECT_TRUE(track.alowback) << "open again 0.2 s after the reset";
}

}  // namespace
}  // namespace game
