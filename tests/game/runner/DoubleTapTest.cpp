// The double tap that mounts a stored hoverboard: its 0.2 s window, the 1 s reset, and the states
// that forbid it.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "fixtures/GameFixture.h"
#include "game/runner/Playermuving.h"
#include "game/track/Manageritem.h"
#include "game/ui/StoredKeys.h"
#include "game/ui/UImanager.h"

namespace game {
namespace {

using testing::GameFixture;

// Sends presses to a running game at chosen moments and tells from the stored "van" count whether
// a hoverboard was mounted. BoardRun seeds the count and starts the run, and TapAt plays a list of
// tap times and leaves 0.1 s for routines to react. A mount shows as one board fewer, usually 3 to
// 2. The taps all land on this one spot, so none of them moves like a swipe.
constexpr engine::Vec2 kSpot{270, 400};

/// A run under way with `boards` hoverboards in store.
struct BoardRun : GameFixture {
  explicit BoardRun(int boards = 3)
      : GameFixture(testing::kEmptyYard, [boards](engine::SettingsStore& s) { s.SetInt("van", boards); }) {
    StartRun();
  }
  int boards() { return store().GetInt("van"); }
  /// Taps at the given scaled times from now, in seconds, then lets routines run out.
  void TapAt(std::initializer_list<double> times) {
    double now = 0;
    for (double t : times) {
      // The times count from the call, not from the previous tap, and must rise by at least two
      // frames each. For {0, 0.1} at 60 frames a second the first tap ends at 0.033, so this steps
      // 0.067.
      Step(t - now);
      Tap(kSpot);
      now = t + frameSeconds() * 2;  // a tap lasts two frames
    }
    Step(0.1);
  }
};

TEST(DoubleTap, MountsWhenTheSecondPressComesWithinAFifthOfASecond) {
  struct Case {
    double second;
    bool mounts;
  };
  // 0.18 and 0.25 lie just inside and just outside the 0.2 s window.
  const Case cases[] = {{0.1, true}, {0.18, true}, {0.25, false}, {0.6, false}};
  for (const Case& c : cases) {
    BoardRun run;
    run.TapAt({0, c.second});
    EXPECT_EQ(run.boards(), c.mounts ? 2 : 3) << "second tap after " << c.second << " s";
    EXPECT_EQ(run.runner().animationPlayer->GetBool("van"), c.mounts) << c.second;
  }
}

TEST(DoubleTap, TapsWithinASecondOfASecondTapCompareWithTheFirst) {
  BoardRun run;
  // The tap at 0.3 is the second one and comes too late. Those at 0.4 and 0.5 follow their
  // neighbours by only 0.1 s, yet still count as 0.4 and 0.5 s from the first.
  run.TapAt({0, 0.3, 0.4, 0.5});
  EXPECT_EQ(run.boards(), 3) << "0.4 and 0.5 are measured from the tap at 0";
  // Takes the clock to about 1.6 s, past the reset due 1 s after the tap at 0.3.
  run.Step(1.0);
  run.TapAt({0, 0.1});
  EXPECT_EQ(run.boards(), 2) << "after the 1 s reset a new double tap counts";
}

TEST(DoubleTap, ASwipeFollowedByAQuickPressCountsToo) {
  BoardRun run;
  run.Swipe({270, 300}, {420, 300}, 0.05);
  run.Step(0.05);
  run.Tap(kSpot);
  run.Step(0.1);
  EXPECT_EQ(run.boards(), 2) << "the swipe's press and release arm the test";
}

TEST(DoubleTap, ASingleTapAfterAStrayReleaseIsNoDoubleTap) {
  BoardRun run(3);
  // With isplay off for the press and on for the release, the run gets a release whose press fell
  // outside play. The tap half a second later must still count as a first one.
  Playermuving::isplay = false;
  run.Press(kSpot);
  run.StepFrames(2);
  Playermuving::isplay = true;
  run.Release(kSpot);
  run.StepFrames(2);
  run.TapAt({0.5});
  EXPECT_EQ(run.boards(), 3);
}

TEST(DoubleTap, ForbiddenStates) {
  struct Case {
    const char* name;
    bool van;
    bool baycoin;
    float y;
    bool getvan;
  };
  // Each row departs from the permitted state in one value only, so a failure points to a single
  // rule.
  const Case cases[] = {
      {"hoverboard already active", true, false, 0.8f, true},
      {"short jetpack", false, true, 0.8f, true},
      {"above y 11", false, false, 20, true},
      {"interface forbids it", false, false, 0.8f, false},
  };
  for (const Case& c : cases) {
    BoardRun run;
    Manageritem::van = c.van;
    Manageritem::baycoin = c.baycoin;
    UImanager::getvan = c.getvan;
    engine::Vec3 p = run.runner().transform().position();
    p.y = c.y;
    run.runner().transform().SetPosition(p);
    run.TapAt({0, 0.1});
    // Space is tried as well as the double tap; a count still at 3 means both were refused.
    run.PressKey(engine::Key::Space);
    run.Step(0.1);
    EXPECT_EQ(run.boards(), 3) << c.name;
  }
}

TEST(DoubleTap, SpaceStandsInForTheDoubleTap) {
  BoardRun run;
  run.PressKey(engine::Key::Space);
  run.Step(0.1);
  EXPECT_EQ(run.boards(), 2);
}

TEST(DoubleTap, NoBoardInStoreNoRide) {
  BoardRun run(0);
  run.TapAt({0, 0.1});
  // The count must stay at 0 and not drop below it.
  EXPECT_EQ(run.boards(), 0);
  EXPECT_FALSE(run.runner().animationPlayer->GetBool("van"));
}

}  // namespace
}  // namespace game
