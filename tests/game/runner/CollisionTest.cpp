// What the runner's hits and pickups do, by the other side's tag.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "fixtures/GameFixture.h"
#include "game/runner/Playermuving.h"
#include "game/runner/RunLog.h"
#include "game/runner/emty.h"
#include "game/track/Manageritem.h"
#include "game/ui/UImanager.h"
#include "game/ui/managerdata.h"

namespace game {
namespace {

using testing::GameFixture;

/// A runner on the empty yard, running.
struct Running : GameFixture {
  explicit Running(std::function<void(engine::SettingsStore&)> seedStore = {})
      : GameFixture(testing::kEmptyYard, std::move(seedStore)) {
    StartRun();
  }

  engine::Vec3 at() const { return runner().transform().position(); }

  /// A solid box tagged `tag`, `ahead` units in front of the runner in lane x, its bottom on the ground.
  engine::GameObject& Obstacle(const std::string& tag, float ahead, float x = 0,
                               engine::Vec3 size = {2, 3, 0.4f}, float bottom = -0.165f) {
    engine::GameObject& box = scene().CreateObject(tag);
    box.tag = tag;
    box.transform().SetPosition({x, bottom + size.y / 2, at().z + ahead});
    box.AddComponent<engine::BoxCollider>().SetSize(size);
    return box;
  }
  /// A pickup tagged `tag` in the runner's way.
  engine::GameObject& Pickup(const std::string& tag, float ahead, const char* name = "pickup") {
    engine::GameObject& item = scene().CreateObject(name);
    item.tag = tag;
    item.transform().SetPosition({at().x, 0.5f, at().z + ahead});
    auto& volume = item.AddComponent<engine::SphereCollider>();
    volume.SetRadius(0.5f);
    volume.SetTrigger(true);
    return item;
  }
  /// Keeps the runner up at height y without falling, running on.
  void Fly(float y) {
    runner().rb->SetUseGravity(false);
    engine::Vec3 p = at();
    p.y = y;
    runner().transform().SetPosition(p);
    runner().rb->SetVelocity({0, 0, 0});
  }
};

TEST(Collision, ADeadlyHitEndsTheRunOnceWhateverTheNumberOfContacts) {
  for (const char* tag : {"die", "newdie"}) {
    Running game;
    game.Obstacle(tag, 3);
    game.Obstacle(tag, 3.05f, 0.3f);  // a second deadly side touched in the same step
    game.Step(0.5);
    EXPECT_FALSE(Playermuving::isplay) << tag;
    ASSERT_EQ(RunLog::deaths().size(), 1u) << tag;
    EXPECT_EQ(RunLog::deaths()[0].cause, tag);
    // The obstacle pushes the stopped runner back a little.
    EXPECT_NEAR(RunLog::deaths()[0].z, game.at().z, 0.5f);
    // Recorded at the death, and again where the lost screen confirms it a moment later.
    EXPECT_NEAR(Playermuving::gettranformofplayerforitemvantomuving, RunLog::deaths()[0].z, 0.5f);
    EXPECT_EQ(UImanager::uimanager->checkthedie, 1) << tag << ": the lost screen opened once";
    EXPECT_TRUE(game.runner().animationPlayer->GetBool("die"));
    EXPECT_TRUE(game.store().HasKey("hd")) << "the first run is marked played";
  }
}

TEST(Collision, ADeadlyHitSparesTheRunnerHighUpInFlightAndOnAHoverboard) {
  struct Case {
    const char* what;
    float height;  // 0: on the ground
    bool* flag;
    bool dies;
  };
  const Case cases[] = {
      {"on the ground", 0, nullptr, true},
      {"on a train roof (y 7 and above)", 7.2f, nullptr, false},
      {"short jetpack", 0, &Manageritem::baycoin, false},
      {"long jetpack", 0, &Manageritem::baylongcoin, false},
  };
  for (const Case& c : cases) {
    Running game;
    if (c.height > 0) game.Fly(c.height);
    if (c.flag) *c.flag = true;
    game.Obstacle("die", 3, 0, {2, 3, 0.4f}, c.height > 0 ? c.height - 1.5f : -0.165f);
    game.Step(0.5);
    EXPECT_EQ(!Playermuving::isplay, c.dies) << c.what;
    EXPECT_EQ(RunLog::deaths().size(), c.dies ? 1u : 0u) << c.what;
  }
}

TEST(Collision, AHoverboardTakesTheHitAndTheRunGoesOn) {
  Running game([](engine::SettingsStore& s) { s.SetInt("van", 1); });
  Playermuving& runner = game.runner();
  runner.StartRoutine(runner.delayfordestroiitemmain());
  game.StepFrames(2);
  ASSERT_TRUE(Manageritem::van);
  EXPECT_EQ(game.store().GetInt("van"), 0) << "the stored board is used";
  game.Obstacle("die", 3);
  game.Step(0.3);
  EXPECT_TRUE(RunLog::deaths().empty());
  game.Step(1.0);
  EXPECT_TRUE(Playermuving::isplay) << "the reset brought the run back";
  EXPECT_FALSE(Manageritem::van) << "the board is gone";
  EXPECT_TRUE(runner.alowcallvan);
}

TEST(Collision, ASideHitDuringALaneChangeBouncesBackToTheLaneItBeganIn) {
  struct Case {
    const char* tag;
    int direction;  // +1 towards +x
  };
  const Case cases[] = {{"ship", +1}, {"shipnotdie", -1}, {"thanhchan", +1}, {"cau", -1}};
  for (const Case& c : cases) {
    Running game;
    Playermuving& runner = game.runner();
    // Once the chaser that starts a run has gone, a stumble only calls it back.
    emty::die = 0;
    // A long side alongside the next lane.

    game.Obstacle(c.tag, 8, 2.5f * static_cast<float>(c.direction), {2.3f, 3, 20});
    runner.StartRoutine(c.direction > 0 ? runner.Muvingleft() : runner.Muvingright());
    bool touched = false;
    for (int i = 0; i < 30; ++i) {
      game.StepFrames(1);
      touched = touched || runner.animationPlayer->GetBool("touchship");
    }
    EXPECT_TRUE(touched) << c.tag;
    EXPECT_NEAR(game.at().x, 0, 0.01f) << c.tag;
    EXPECT_TRUE(Playermuving::isplay) << c.tag << ": a stumble is not a death";
    EXPECT_TRUE(RunLog::deaths().empty()) << c.tag;
  }
}

TEST(Collision, CoinsCountOnceEachAndDoubleWithDoubleCoins) {
  for (const bool doubled : {false, true}) {
    Running game;
    Manageritem::x2coin = doubled;
    // High enough to touch both the runner's capsule and its head in the same step.
    engine::GameObject& coin = game.Pickup("coin", 3);
    coin.transform().SetPosition(coin.transform().position() + engine::Vec3(0, 0.6f, 0));
    const engine::Handle<engine::GameObject> taken(coin);
    game.Pickup("coin", 6);
    game.Step(0.6);
    EXPECT_EQ(UImanager::coin, doubled ? 4 : 2);
    EXPECT_FALSE(taken) << "destroyed";
  }
}

TEST(Collision, KeysAreStoredAndABoxIsKeptForTheEndOfTheRun) {
  Running game([](engine::SettingsStore& s) { s.SetInt("key", 3); });
  game.Pickup("key", 3);
  game.Pickup("hopqua", 6);
  game.Step(0.6);
  EXPECT_EQ(game.store().GetInt("key"), 4);
  EXPECT_TRUE(Manageritem::box);
}

TEST(Collision, AShortJetpackStaysOnTheTrackWhileAFlightCannotStart) {
  Running game;
  game.runner().allowcall = false;
  const engine::Handle<engine::GameObject> jetpack(game.Pickup("bay", 3));
  game.Step(0.5);
  EXPECT_TRUE(jetpack);
  EXPECT_FALSE(Manageritem::baycoin);
}

}  // namespace
}  // namespace game
