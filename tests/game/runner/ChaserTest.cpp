// The chaser: close behind the runner at the start and after a stumble; a stumble while it is close
// lets it catch the runner.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "fixtures/GameFixture.h"
#include "game/runner/IkEmty.h"
#include "game/runner/Playermuving.h"
#include "game/runner/RunLog.h"
#include "game/runner/emty.h"
#include "game/runner/folow.h"
#include "game/scenes/mainlv/ChasePoint.h"

namespace game {
namespace {

using testing::GameFixture;

// Makes the runner stumble on an empty yard and watches whether the chaser catches it. Stumble
// puts a box beside the runner, starts a lane change into it, waits for the hit to be logged and
// clears the box away. What a stumble does depends on whether the chaser's figure, con, is still
// active, so the tests choose the case by how long they step before calling it. Much of the result
// is read from static members of the runner, the chaser and folow.
struct Chased : GameFixture {
  explicit Chased(int level = 0)
      : GameFixture(testing::kEmptyYard, [level](engine::SettingsStore& s) {
          // The key that marks the first run as played.
          s.SetInt("hd", 1);
          s.SetInt("Level", level);
        }) {}
  emty& chaser() const { return *emty::emtyplayer; }
  /// A side hit as the runner changes lane into a train beside it.
  void Stumble() {
    Playermuving& r = runner();
    engine::GameObject& side = scene().CreateObject("ship");
    side.tag = "ship";
    const engine::Vec3 at = r.transform().position();
    // The box spans 1.35 to 3.65 units to the side and runs from 2 units behind the runner to 14
    // ahead, so the lane change meets its long side and not its front.
    side.transform().SetPosition({at.x + 2.5f, 1.3f, at.z + 6});
    side.AddComponent<engine::BoxCollider>().SetSize({2.3f, 3, 16});
    r.StartRoutine(r.Muvingleft());
    // Waits for the count to pass the last one seen, so a second call in the same game is not
    // satisfied by the earlier stumble.
    StepUntil([&] { return RunLog::stumbles() > stumbles_; }, 1);
    stumbles_ = RunLog::stumbles();
    // Removed before time moves on, so the same box cannot cause another hit.
    engine::Destroy(side);
    Step(0.5);
  }

 private:
  int stumbles_ = 0;
};

TEST(Chaser, AStumbleInTheFirstSecondsEndsTheRun) {
  Chased game;
  game.StartRun();
  EXPECT_TRUE(game.chaser().con->activeInHierarchy()) << "close behind at the start";
  // Called with no wait after the start, while the chaser is still close.
  game.Stumble();
  EXPECT_FALSE(Playermuving::isplay);
  ASSERT_EQ(RunLog::deaths().size(), 1u);
  EXPECT_EQ(RunLog::deaths()[0].cause, "ship");
  EXPECT_EQ(emty::die, 0);
}

TEST(Chaser, TwoStumblesWithinItsStayEndTheRunFurtherApartTheyDoNot) {
  struct Case {
    double apart;  // seconds between the stumbles
    bool caught;
  };
  // The second stumble comes 3 s on, while the chaser is still there, or 10 s on, when it has left
  // again. Stumble's own half second adds a little to both.
  const Case cases[] = {{3, true}, {10, false}};
  for (const Case& c : cases) {
    Chased game;
    game.StartRun();
    // Past the start-of-run chaser's stay: its approach, about 6.2 s, and 3 s more before it hides.
    game.Step(12);

    ASSERT_FALSE(game.chaser().con->activeInHierarchy()) << "gone";
    EXPECT_EQ(emty::die, 0);
    game.Stumble();
    EXPECT_TRUE(Playermuving::isplay) << "the first stumble only calls it back";
    EXPECT_TRUE(game.chaser().con->activeInHierarchy());
    EXPECT_TRUE(emty::isfolowplayer);
    game.Step(c.apart);
    game.Stumble();
    EXPECT_EQ(!Playermuving::isplay, c.caught) << c.apart << " s apart";
  }
}

TEST(Chaser, ContactsWithinATenthOfASecondOfAStumbleDoNotCallItAgain) {
  Chased game;
  game.StartRun();
  game.Step(10);
  emty& chaser = game.chaser();
  chaser.startatact();
  // The routine clears the flag as soon as it starts and sets it again later. The checks at 0.05 s
  // and 0.15 s lie on either side of the tenth of a second.
  chaser.StartRoutine(chaser.alowcalltheactact());
  EXPECT_FALSE(emty::alowcallhere);
  game.Step(0.05);
  EXPECT_FALSE(emty::alowcallhere);
  game.Step(0.1);
  EXPECT_TRUE(emty::alowcallhere);
}

TEST(Chaser, TheCatchTakesTheRunnerWithTheHandNearerItsLane) {
  struct Case {
    float x;
    bool rightHand;
  };
  // Only the lane at -2.5 uses the right hand; the middle lane goes with the one at +2.5.
  const Case cases[] = {{-2.5f, true}, {0, false}, {2.5f, false}};
  for (const Case& c : cases) {
    Chased game;
    game.StartRun();
    game.PlaceRunner(c.x);
    game.StepFrames(1);
    game.chaser().OnanimationCash();
    // The two weights exclude each other: one hand is fully on and the other fully off.
    EXPECT_FLOAT_EQ(IkEmty::iklegth1, c.rightHand ? 1 : 0) << c.x;
    EXPECT_FLOAT_EQ(IkEmty::iklegth, c.rightHand ? 0 : 1) << c.x;
    EXPECT_FLOAT_EQ(folow::height1, c.rightHand ? 0.5f : -1.3f);
    EXPECT_FLOAT_EQ(folow::distance, 0.5f);
    EXPECT_NEAR(game.runner().playermodol->transform().eulerAngles().y, 180, 0.01f) << "turned into the grip";
  }
}

TEST(Chaser, ItsLookFollowsTheStoredLevel) {
  struct Case {
    int level;
    const char* look;
  };
  // Levels 3 and 4 lie on either side of a change of figure, and 13 is back to the first one.
  // Level 30 is past the campaign and has a look of its own.
  const Case cases[] = {{0, "siren"},  {3, "siren"},   {4, "granny"},
                        {13, "siren"}, {19, "granny"}, {30, "chaser"}};
  for (const Case& c : cases) {
    Chased game(c.level);
    ASSERT_TRUE(game.chaser().con) << c.level;
    EXPECT_EQ(game.chaser().con->name, c.look) << "level " << c.level;
  }
}

TEST(Chaser, ItComesCloseAtTheStartAndStaysBehindTheRunner) {
  Chased game;
  game.StartRun();
  game.Step(1);
  EXPECT_NEAR(folow::distance, 2, 1e-3f) << "closed from 10 to 2";

  // The run goes towards +z, so a positive difference means the chaser is behind. The expected gap
  // is the follow distance of 2 plus the chase point's own offset.
  const float behind = game.runner().transform().position().z - game.chaser().transform().position().z;
  EXPECT_NEAR(behind, 2 + ChasePoint::kBehind, 0.1f);
}

}  // namespace
}  // namespace game
