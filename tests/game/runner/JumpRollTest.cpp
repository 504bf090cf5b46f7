// Jump, its refusals and the world gravity it leaves behind; the roll's capsule shape and timing.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "fixtures/GameFixture.h"
#include "game/runner/Playermuving.h"
#include "game/track/Manageritem.h"

namespace game {
namespace {

using engine::Vec3;
using testing::GameFixture;

// Calls the runner's Jump, Muvingdow and Roll directly and checks height, velocity, world gravity,
// capsule shape and animator flags at set times afterwards. Values read with no step in between
// show what the call itself did; values read after a step show what physics and the routines made
// of it. Flight and sneaker flags are static members of Manageritem, set after the run has started
// and before the move under test. Gravity belongs to the whole physics world, so a jump's change
// to it outlasts the jump.
float Y(const Playermuving& runner) {
  return runner.transform().position().y;
}

TEST(Jump, TakesOffFromTheGroundAndLandsReadyForTheNext) {
  GameFixture game(testing::kEmptyYard);
  game.StartRun();
  Playermuving& runner = game.runner();
  // Without this permission the jump below would be refused and the later checks would mean
  // nothing.
  ASSERT_TRUE(runner.alowjupm);
  const float ground = Y(runner);
  runner.Jump();
  game.Step(0.15);
  EXPECT_GT(Y(runner), ground + 1);
  EXPECT_FALSE(runner.alowjupm);
  EXPECT_TRUE(runner.animationPlayer->GetBool("jump")) << "the ground left behind does not end the jump";
  EXPECT_FALSE(runner.animationPlayer->GetBool("down"));
  game.Step(1.5);
  EXPECT_NEAR(Y(runner), ground, 0.05f);
  EXPECT_TRUE(runner.alowjupm) << "landing allows the next jump";
  EXPECT_FALSE(runner.animationPlayer->GetBool("jump")) << "landing on a \"wall\" ends the jump";
  EXPECT_TRUE(runner.animationPlayer->GetBool("down"));
}

TEST(Jump, RefusedInTheAir) {
  // Frames of 1/60 s against physics steps of 1/50 s: six frames cover every phase in which a jump
  // can fall, including a frame with no step right after it.
  for (int phase = 0; phase < 6; ++phase) {
    GameFixture game(testing::kEmptyYard);
    game.StartRun();
    // Six frames and five physics steps both last 0.1 s, so a phase of 6 would repeat phase 0.
    game.StepFrames(phase);
    Playermuving& runner = game.runner();
    runner.Jump();
    // The steps add up, so the new attempts come 0.05, 0.15 and 0.35 s after take-off.
    for (double seconds : {0.05, 0.1, 0.2}) {
      game.Step(seconds);
      const Vec3 before = runner.rb->velocity();
      runner.Jump();
      // No time passes between the two readings, so gravity cannot change the velocity and any
      // difference would come from the second Jump.
      EXPECT_EQ(runner.rb->velocity(), before) << "phase " << phase << ", " << seconds << " s up";
    }
  }
}

TEST(Jump, RefusedDuringFlights) {
  for (bool* flight : {&Manageritem::baycoin, &Manageritem::baylongcoin}) {
    GameFixture game(testing::kEmptyYard);
    game.StartRun();
    Playermuving& runner = game.runner();
    *flight = true;
    runner.Jump();
    // A refused jump must not use up the permission to jump.
    EXPECT_TRUE(runner.alowjupm);
    game.Step(0.3);
    // A real jump gains more than 1 unit within 0.15 s, so staying below 1 after 0.3 s shows that
    // none began.
    EXPECT_LT(Y(runner), 1) << (flight == &Manageritem::baycoin ? "short jetpack" : "long jetpack");
  }
}

TEST(Jump, LeavesTheWorldGravityChanged) {
  struct Case {
    const char* name;
    bool giay;
    Vec3 duringTheJump;
    Vec3 afterLanding;
    float peakAtLeast;
  };
  // A normal jump has the same gravity during and after. With sneakers it is weaker on the way,
  // -15, and weaker still after landing, -9.8, and the peak must reach 7 instead of 2.
  const Case cases[] = {
      {"normal", false, {0, -40, 0}, {0, -40, 0}, 2},
      // Sneakers: capped at 7 (tranformlimzcheckjump 0 + 7), then a gentler fall.
      {"sneakers", true, {0, -15, 0}, {0, -9.8f, 0}, 7},
  };
  for (const Case& c : cases) {
    GameFixture game(testing::kEmptyYard);
    game.StartRun();
    Playermuving& runner = game.runner();
    Manageritem::giay = c.giay;
    runner.Jump();
    // Read before any step, so Jump itself must have set the gravity.
    EXPECT_EQ(engine::Physics::gravity(), c.duringTheJump) << c.name;
    float peak = 0;
    // The condition never holds, so the full 3 s pass and the lambda serves only to sample the
    // height for the peak.
    game.StepUntil(
        [&] {
          peak = std::max(peak, Y(runner));
          return false;
        },
        3.0);
    EXPECT_GE(peak, c.peakAtLeast) << c.name;
    EXPECT_EQ(engine::Physics::gravity(), c.afterLanding) << c.name;
    EXPECT_LT(Y(runner), 1) << c.name << " has landed";
  }
}

TEST(Roll, LowCapsuleForHalfASecond) {
  struct Case {
    const char* name;
    bool giay;
    float pushDown;
    bool standsUpAgain;
  };
  // Sneakers push down harder, -15 against -10, and leave the capsule low when the roll ends.
  const Case cases[] = {{"plain", false, -10, true}, {"sneakers keep the low shape", true, -15, false}};
  for (const Case& c : cases) {
    GameFixture game(testing::kEmptyYard);
    game.StartRun();
    Playermuving& runner = game.runner();
    Manageritem::giay = c.giay;
    auto* capsule = runner.GetComponent<engine::CapsuleCollider>();
    // The routine runs up to its first wait inside this call, so the checks that follow need no
    // step.
    runner.StartRoutine(runner.Muvingdow());

    EXPECT_EQ(runner.rb->velocity(), Vec3(0, c.pushDown, 0)) << c.name;
    // The feet stay almost where they were. Standing, the capsule's bottom is at -0.08 - 0.885 =
    // -0.965; rolling, it is at -0.45 - 0.5 = -0.95. The top drops from 0.805 to 0.05, which is
    // what lets the runner pass under things.
    EXPECT_EQ(capsule->center(), Vec3(0, -0.45f, 0)) << c.name;
    EXPECT_EQ(capsule->radius(), 0.46f) << c.name;
    EXPECT_EQ(capsule->height(), 1.0f) << c.name;
    EXPECT_TRUE(runner.animationPlayer->GetBool("nam")) << c.name;

    game.Step(0.45);
    EXPECT_EQ(capsule->height(), 1.0f) << c.name << " still rolling";
    // Now 0.55 s in; the check before was at 0.45 s, so the roll must end between the two.
    game.Step(0.1);
    EXPECT_FALSE(runner.animationPlayer->GetBool("nam")) << c.name;
    if (c.standsUpAgain) {
      EXPECT_EQ(capsule->center(), Vec3(0, -0.08f, 0)) << c.name;
      EXPECT_EQ(capsule->radius(), 0.46f) << c.name;
      EXPECT_EQ(capsule->height(), 1.77f) << c.name;
    } else {
      // Only the animation flag ends here; the capsule keeps its rolling height.
      EXPECT_EQ(capsule->height(), 1.0f) << c.name;
    }
  }
}

TEST(Roll, RefusedDuringFlights) {
  GameFixture game(testing::kEmptyYard);
  game.StartRun();
  Playermuving& runner = game.runner();
  Manageritem::baycoin = true;
  runner.StartRoutine(runner.Muvingdow());
  // 1.77 is the standing height, so the refused roll has not touched the capsule.
  EXPECT_EQ(runner.GetComponent<engine::CapsuleCollider>()->height(), 1.77f);
  EXPECT_FALSE(runner.animationPlayer->GetBool("nam"));
}

TEST(Roll, RollFlagLastsOneSecond) {
  GameFixture game(testing::kEmptyYard);
  Playermuving& runner = game.runner();
  // Called without starting a run: the flag and its timer do not depend on one.
  runner.Roll();
  game.Step(0.95);
  EXPECT_TRUE(runner.animationPlayer->GetBool("roll"));
  // Brings the time to 1.05 s, so the flag must fall between 0.95 s and here.
  game.Step(0.1);
  EXPECT_FALSE(runner.animationPlayer->GetBool("roll"));
}

}  // namespace
}  // namespace game
