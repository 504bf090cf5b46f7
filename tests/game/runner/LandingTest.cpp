// Landing: what the surface's tag does to the jump, and the trigger that starts the fall pose.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "fixtures/GameFixture.h"
#include "game/runner/Playermuving.h"

namespace game {
namespace {

using testing::GameFixture;

// Surfaces tagged "wall" are retagged before the jump, so the runner comes down on the case's tag.
// "down" ends up true in all three cases; what the tag decides is whether "jump" is still set
// after the landing.
TEST(Landing, TheSurfaceTagDecidesWhetherTheJumpAnimationEnds) {
  struct Case {
    const char* tag;
    bool jumpAfterLanding;
  };
  const Case cases[] = {{"wall", false}, {"headship", false}, {"", true}};
  for (const Case& c : cases) {
    GameFixture game(testing::kEmptyYard);
    game.StartRun();
    for (engine::GameObject* ground : game.scene().FindAllWithTag("wall"))
      ground->tag = c.tag;
    Playermuving& runner = game.runner();
    runner.Jump();
    // Long enough to cover the whole jump, because the checks below read the landed state: y under
    // 1 and alowjupm true again.
    game.Step(1.5);
    EXPECT_LT(runner.transform().position().y, 1) << c.tag << " landed";
    EXPECT_TRUE(runner.alowjupm) << c.tag;
    EXPECT_TRUE(runner.animationPlayer->GetBool("down")) << c.tag;
    EXPECT_EQ(runner.animationPlayer->GetBool("jump"), c.jumpAfterLanding) << c.tag;
  }
}

TEST(Landing, ADownTriggerStartsTheJumpAnimationInTheAir) {
  GameFixture game(testing::kEmptyYard);
  game.StartRun();
  Playermuving& runner = game.runner();
  engine::Vec3 at = runner.transform().position();
  at.y = 3;
  runner.transform().SetPosition(at);
  // Clears any leftover speed, so the fall begins at y 3 with no upward or downward push.
  runner.rb->SetVelocity({0, 0, 0});
  engine::GameObject& drop = game.scene().CreateObject("drop");
  drop.tag = "down";
  drop.transform().SetPosition({0, 2.5f, at.z + 3});
  auto& box = drop.AddComponent<engine::BoxCollider>();
  box.SetSize({14, 3, 1});
  box.SetTrigger(true);
  // Without this guard a "jump" flag left on from the start would pass the last check without the
  // trigger having done anything.
  ASSERT_FALSE(runner.animationPlayer->GetBool("jump"));
  // At the run's 16 units/s, 0.3 s covers about 4.8 units, enough to pass a trigger centred 3
  // ahead.
  game.Step(0.3);
  EXPECT_GT(runner.transform().position().z, at.z + 3) << "passed the trigger";
  EXPECT_TRUE(runner.animationPlayer->GetBool("jump"));
}

}  // namespace
}  // namespace game
