#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "fixtures/RuntimeFixture.h"
#include "game/content/CharacterLook.h"
#include "game/content/CharacterRig.h"
#include "game/content/RigAnimation.h"
#include "game/content/RunnerAnimator.h"

namespace game {
namespace {

struct Runner {
  engine::Handle<engine::Animator> animator;
  engine::Handle<RigAnimation> rig;
};

/// One runner rig with the runner's animator; the handles land in `runner`.
engine::testing::RuntimeFixture::Options RunnerScene(Runner& runner) {
  return {.buildList = {{"runner",
                         [&runner](engine::Scene& scene) {
                           CharacterRig& rig = CharacterRig::Build(scene, nullptr, CharacterLook::Boy());
                           engine::Animator& a = rig.gameObject().AddComponent<engine::Animator>();
                           a.SetController(RunnerAnimatorController());
                           runner.animator = a;
                           runner.rig = rig.gameObject().AddComponent<RigAnimation>();
                         }}},
          .scene = "runner"};
}

// The game's flags lead the rig into the motion they stand for, and back to running when cleared.
TEST(RunnerAnimator, FlagsPoseTheirMotionAndClearBackToRunning) {
  Runner runner;
  engine::testing::RuntimeFixture game(RunnerScene(runner));
  game.Step(0.2);
  EXPECT_EQ(runner.rig->motion(), RigMotion::Idle);
  runner.animator->SetBool("play", true);
  game.Step(0.5);
  EXPECT_EQ(runner.rig->motion(), RigMotion::Run);

  struct Case {
    std::vector<const char*> flags;
    RigMotion motion;
  };
  const Case cases[] = {
      {{"jump"}, RigMotion::Jump},
      {{"nam"}, RigMotion::Roll},
      {{"roll"}, RigMotion::Roll},
      {{"muvinftoright"}, RigMotion::LeanRight},
      {{"muvingtolef"}, RigMotion::LeanLeft},
      {{"rungiay"}, RigMotion::SneakerRun},
      {{"van"}, RigMotion::Hoverboard},
      {{"van", "phaitruot"}, RigMotion::BoardLeanRight},
      {{"van", "traitruot"}, RigMotion::BoardLeanLeft},
      {{"van", "downhavevan"}, RigMotion::BoardDuck},
      {{"bay"}, RigMotion::ShortFlight},
      {{"flylong"}, RigMotion::LongFlight},
      {{"slider"}, RigMotion::WaterSlide},
      {{"die"}, RigMotion::Die},
      {{"die", "cut"}, RigMotion::Caught},
      // A stronger flag wins whatever else is set.
      {{"jump", "die"}, RigMotion::Die},
      {{"nam", "flylong"}, RigMotion::LongFlight},
  };
  for (const Case& c : cases) {
    std::string names;
    for (const char* f : c.flags)
      names += std::string(f) + " ";
    SCOPED_TRACE(names);
    for (const char* f : c.flags)
      runner.animator->SetBool(f, true);
    game.Step(0.3);
    EXPECT_EQ(runner.rig->motion(), c.motion) << NameOf(runner.rig->motion());
    // Held, the state stays put (no flipping between two flags).
    game.Step(0.3);
    EXPECT_EQ(runner.rig->motion(), c.motion) << NameOf(runner.rig->motion());
    for (const char* f : c.flags)
      runner.animator->SetBool(f, false);
    game.Step(0.4);
    EXPECT_EQ(runner.rig->motion(), RigMotion::Run) << NameOf(runner.rig->motion());
  }
}

// A side hit plays the whole stumble even though its flag is set only for a moment.
TEST(RunnerAnimator, AStumbleRunsToItsEnd) {
  Runner runner;
  engine::testing::RuntimeFixture game(RunnerScene(runner));
  runner.animator->SetBool("play", true);
  game.Step(0.5);
  runner.animator->SetBool("touchship", true);
  game.Step(0.1);
  runner.animator->SetBool("touchship", false);
  game.Step(0.4);
  EXPECT_EQ(runner.rig->motion(), RigMotion::Stumble);
  game.Step(0.6);
  EXPECT_EQ(runner.rig->motion(), RigMotion::Run);
}

// Play() reaches the states no flag leads to, and the rig's joints move with the animator's clock.
TEST(RunnerAnimator, PlayedStatesPoseTheRig) {
  Runner runner;
  engine::testing::RuntimeFixture game(RunnerScene(runner));
  engine::GameObject* runnerObject = &runner.animator->gameObject();
  const engine::Transform* shoulder = runnerObject->transform().Find("hips/spine/shoulder.R");
  ASSERT_NE(shoulder, nullptr);
  for (const char* state : {"celebrate", "throw"}) {
    SCOPED_TRACE(state);
    runner.animator->Play(state);
    game.Step(0.25);
    EXPECT_EQ(NameOf(runner.rig->motion()), state);
    const engine::Quat before = shoulder->localRotation();
    game.Step(0.2);
    EXPECT_LT(std::abs(glm::dot(before, shoulder->localRotation())), 0.999f) << "the arm moves";
  }
}

}  // namespace
}  // namespace game
