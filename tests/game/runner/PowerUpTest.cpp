// The power-ups on the runner: what each switches on, how long it lasts and how it ends.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "fixtures/GameFixture.h"
#include "game/runner/IKanimation.h"
#include "game/runner/Playermuving.h"
#include "game/runner/RunLog.h"
#include "game/track/Manageritem.h"
#include "game/ui/UImanager.h"

namespace game {
namespace {

using testing::GameFixture;

// Starts the run in its constructor, so a test body begins with the runner already moving. Pickup
// and Deadly place things relative to where the runner is at the moment of the call, so when they
// are called matters: at 16 units/s an item 2 ahead is reached in about an eighth of a second. The
// seed goes to the base fixture, because stored levels and boards have to be there before the run
// begins.
struct Running : GameFixture {
  explicit Running(std::function<void(engine::SettingsStore&)> seedStore = {})
      : GameFixture(testing::kEmptyYard, std::move(seedStore)) {
    StartRun();
  }
  engine::Vec3 at() const { return runner().transform().position(); }
  engine::GameObject& Pickup(const std::string& tag, float ahead) {
    engine::GameObject& item = scene().CreateObject("pickup");
    item.tag = tag;
    // At the runner's height, on the ground or in the sky.
    item.transform().SetPosition({at().x, at().y - 0.1f, at().z + ahead});
    auto& volume = item.AddComponent<engine::SphereCollider>();
    volume.SetRadius(0.7f);
    // As a trigger it reports the touch without stopping the runner.
    volume.SetTrigger(true);
    return item;
  }
  // Stands at a fixed height rather than the runner's own, unlike Pickup, so it suits a runner on
  // the ground and would be passed over in flight.
  engine::GameObject& Deadly(float ahead) {
    engine::GameObject& box = scene().CreateObject("die");
    box.tag = "die";
    box.transform().SetPosition({at().x, 1.2f, at().z + ahead});
    box.AddComponent<engine::BoxCollider>().SetSize({2, 3, 0.4f});
    return box;
  }
  // A handle that refers to nothing counts as not shown, so the object is not dereferenced in that
  // case.
  bool shown(const engine::Handle<engine::GameObject>& object) const {
    return object && object->activeSelf();
  }
};

TEST(PowerUps, TimedPowerUpsLastTenSecondsAndThreeMorePerUpgradeLevel) {
  struct Case {
    const char* tag;
    const char* levelKey;
    // Points at the static flag the power-up switches, which lets one loop wait on a different
    // flag for each tag.
    bool* flag;
  };
  const Case cases[] = {{"namcham", "magnet", &Manageritem::hutcoin},
                        {"x2coin", "x2", &Manageritem::x2coin},
                        {"iteamgiay", "giay", &Manageritem::giay}};
  for (const Case& c : cases) {
    // Level 0 expects 10 s and level 2 expects 10 + 3 * 2 = 16 s.
    for (const int level : {0, 2}) {
      Running game([&](engine::SettingsStore& s) { s.SetInt(c.levelKey, level); });
      game.Pickup(c.tag, 2);
      game.Step(0.3);
      ASSERT_TRUE(*c.flag) << c.tag;
      // The clock starts after the 0.3 s step, though the item 2 ahead was met earlier in that
      // step. The bar is therefore already up to about 0.2 s old, which the 0.4 tolerance absorbs.
      const double start = engine::Time::time();
      ASSERT_TRUE(game.StepUntil([&] { return !*c.flag; }, 40)) << c.tag;
      EXPECT_NEAR(engine::Time::time() - start, 10 + 3 * level, 0.4) << c.tag << " level " << level;
      EXPECT_EQ(RunLog::powerups().back(), c.tag);
    }
  }
}

TEST(PowerUps, TheSneakersAndTheMagnetShowOnTheRunnerAndGoWithTheirBar) {
  Running game;
  Playermuving& runner = game.runner();
  game.Pickup("iteamgiay", 2);
  game.Pickup("namcham", 4);
  game.Step(0.5);
  EXPECT_TRUE(game.shown(runner.giayleft));
  EXPECT_TRUE(game.shown(runner.giayrigh));
  EXPECT_TRUE(runner.animationPlayer->GetBool("rungiay"));
  EXPECT_EQ(runner.GetComponent<engine::CapsuleCollider>()->height(), Playermuving::kLowShape.height);
  EXPECT_TRUE(game.shown(runner.magnet1)) << "the girl's magnet";
  EXPECT_FLOAT_EQ(IKanimation::iklegth, 1) << "her right hand holds it";
  // Both items were taken within the first half second and no upgrade is stored, so their 10 s
  // bars have run out after 11 more.
  game.Step(11);
  EXPECT_FALSE(game.shown(runner.giayleft));
  EXPECT_FALSE(game.shown(runner.magnet1));
  EXPECT_FLOAT_EQ(IKanimation::iklegth, 0);
  EXPECT_EQ(runner.GetComponent<engine::CapsuleCollider>()->height(), Playermuving::kLowShape.height)
      << "the low shape stays until a roll without sneakers";
}

TEST(PowerUps, ASecondPickupRestartsTheBarAtFullLength) {
  Running game;
  game.Pickup("x2coin", 2);
  // Leaves about 4 s on the first bar. If the second pickup did not restart it, the flag would
  // clear far too early for the 10 s expected below.
  game.Step(6);
  game.Pickup("x2coin", 2);
  game.Step(0.5);
  ASSERT_TRUE(Manageritem::x2coin);
  const double restart = engine::Time::time();
  ASSERT_TRUE(game.StepUntil([] { return !Manageritem::x2coin; }, 20));
  EXPECT_NEAR(engine::Time::time() - restart, 10, 0.5) << "a fresh bar, not the rest of the old one";
}

TEST(PowerUps, AHoverboardAbsorbsOneDeadlyHitAndProtectsTheRunnerBriefly) {
  // Stores one board, which the routine below puts to use directly, without a pickup on the track.
  Running game([](engine::SettingsStore& s) { s.SetInt("van", 1); });
  Playermuving& runner = game.runner();
  runner.StartRoutine(runner.delayfordestroiitemmain());
  game.StepFrames(2);
  ASSERT_TRUE(Manageritem::van);
  game.Deadly(2);
  // isplay going false is how the crash shows, even though the board takes the hit; the empty list
  // of deaths is what tells it from a real one.
  ASSERT_TRUE(game.StepUntil([] { return !Playermuving::isplay; }, 1)) << "the crash";
  EXPECT_TRUE(RunLog::deaths().empty());
  // Within the protection window a second hit does nothing.
  game.Step(0.1);
  // Plays the second hit by starting the hit routine directly, 0.1 s after the crash, while the
  // protection still holds.
  runner.StartRoutine(runner.checkhaveitemvan());
  EXPECT_TRUE(RunLog::deaths().empty());
  game.Step(1);
  EXPECT_TRUE(Playermuving::isplay) << "the reset brought the run back";
  EXPECT_FALSE(Manageritem::van);
  EXPECT_FALSE(game.shown(runner.vangirl));
  // By now the board is spent and the protection over, so the same kind of obstacle that was
  // absorbed before must log one death.
  game.Deadly(2);
  game.Step(0.5);
  EXPECT_EQ(RunLog::deaths().size(), 1u) << "no board, no protection";
}

TEST(PowerUps, AHoverboardPickupWithNoBoardsStoredRidesAtOnceAndDuringARideRenewsIt) {
  Running game;
  game.Pickup("van", 2);
  game.Step(0.4);
  EXPECT_TRUE(Manageritem::van) << "+1 then -1";
  EXPECT_EQ(game.store().GetInt("van"), 0);
  // Uses up about 20 of the ride's 30 s. Without a renewal the ride would end roughly 10 s after
  // the second pickup, not the 30 s measured below.
  game.Step(20);
  game.Pickup("van", 2);
  game.Step(0.6);
  EXPECT_TRUE(Manageritem::van);
  EXPECT_EQ(game.store().GetInt("van"), 0) << "the picked-up board renews the ride; none goes below 0";
  const double renewed = engine::Time::time();
  ASSERT_TRUE(game.StepUntil([] { return !Manageritem::van; }, 40));
  EXPECT_NEAR(engine::Time::time() - renewed, 30, 0.5);
}

TEST(PowerUps, FlightsClimbIgnoreHitsJumpsAndRollsAndComeDown) {
  for (const char* tag : {"bay", "baycao"}) {
    Running game;
    Playermuving& runner = game.runner();
    game.Pickup(tag, 2);
    ASSERT_TRUE(game.StepUntil([&] { return game.at().y > 14.8f; }, 3)) << tag << " climbs";
    // Read at flight height. The short flight keeps the run's 16 and must still have it after
    // landing, whereas the long one raises the pace to 30 and comes down at 15.
    const float speed = Playermuving::speedmuving;
    EXPECT_FLOAT_EQ(speed, std::string(tag) == "baycao" ? 30 : 16) << tag;
    // Both moves are tried in mid-air. The runner has to stay above 14.5 a few frames later, so
    // neither a jump nor a roll may pull it out of the flight.
    runner.Jump();
    runner.StartRoutine(runner.Muvingdow());
    game.StepFrames(3);
    EXPECT_GT(game.at().y, 14.5f) << tag << ": no jump, no roll";
    EXPECT_TRUE(Playermuving::isplay);
    // Let the flight end as its trail's last coin does, then wait for the ground.
    runner.StartRoutine(std::string(tag) == "bay" ? runner.exitdelaydestroiitem()
                                                  : runner.exitdelaydestroiitemlong());
    // Waits for both flight flags to clear and for the runner to be low again, since the landing
    // pace is checked right after.
    ASSERT_TRUE(game.StepUntil(
        [&] { return !Manageritem::baycoin && !Manageritem::baylongcoin && game.at().y < 4.2f; }, 5))
        << tag << " came down";

    EXPECT_EQ(Playermuving::speedmuving, std::string(tag) == "baycao" ? 15 : speed);
  }
}

TEST(PowerUps, TheLongJetpackEndsTheSneakersAndAShortFlight) {
  Running game;
  Playermuving& runner = game.runner();
  // Lying nearer than the jetpack, the sneakers are taken first, so they and the short flight are
  // both on when the long jetpack arrives.
  game.Pickup("iteamgiay", 2);
  game.Pickup("bay", 4);
  // At flight height (the colliders are off while climbing) a long jetpack comes along.
  ASSERT_TRUE(game.StepUntil([&] { return game.at().y > 14.8f; }, 3));
  ASSERT_TRUE(Manageritem::baycoin);
  // Pickup uses the runner's current height, so this one hangs in the sky where the runner will
  // meet it.
  game.Pickup("baycao", 4);

  game.Step(0.3);
  EXPECT_FALSE(Manageritem::baycoin) << "the short flight ends";
  EXPECT_TRUE(Manageritem::baylongcoin);
  EXPECT_FALSE(Manageritem::giay) << "and the sneakers";
  EXPECT_FALSE(game.shown(runner.baycao));
  EXPECT_TRUE(game.shown(runner.baycaodai1)) << "the girl's rocket";
}

TEST(PowerUps, AShortFlightEndedWithTheMagnetOnKeepsTheRightHandOnIt) {
  for (const bool magnet : {false, true}) {
    Running game;
    Playermuving& runner = game.runner();
    // The magnet lies in front of the jetpack, so it is already in hand when the flight begins.
    if (magnet) game.Pickup("namcham", 2);
    game.Pickup("bay", 4);
    game.Step(1.5);
    EXPECT_FLOAT_EQ(IKanimation::iklegth, 1);
    EXPECT_FLOAT_EQ(IKanimation::iklegth1, 1) << "both hands on the jetpack";
    runner.StartRoutine(runner.exitdelaydestroiitem());
    game.StepFrames(2);
    EXPECT_FLOAT_EQ(IKanimation::iklegth1, 0);
    // The right hand's weight is shared by the magnet and the jetpack. Ending the flight may drop
    // it to 0 just when no magnet is on; the other hand's weight falls to 0 either way.
    EXPECT_FLOAT_EQ(IKanimation::iklegth, magnet ? 1 : 0) << "magnet " << magnet;
  }
}

TEST(PowerUps, TheStoredBoardDesignShowsAndAnUnknownOneShowsTheFirstRunBoard) {
  for (const char* stored : {"vantron", "nothing"}) {
    // No run is started: the design is chosen as the scene comes up, from the name seeded here.
    GameFixture game(testing::kEmptyYard,
                     [&](engine::SettingsStore& s) { s.SetString("selectedvan", stored); });
    Playermuving& runner = game.runner();
    ASSERT_EQ(runner.vantranformlistgirl.size(), 3u);
    for (const auto& design : runner.vantranformlistgirl) {
      // "nothing" matches none of the three designs, so "vanchinh" must be the one showing and the
      // other two stay hidden.
      EXPECT_EQ(design->activeSelf(),
                design->name == (std::string(stored) == "vantron" ? "vantron" : "vanchinh"))
          << stored;
    }
    // Runs the setup again on a runner that is already set up. Appending the designs a second time
    // would make the list 6 long.
    runner.loadinganimation();
    EXPECT_EQ(runner.vantranformlistgirl.size(), 3u)
        << "each design listed once, however often the runner starts";
  }
}

}  // namespace
}  // namespace game
