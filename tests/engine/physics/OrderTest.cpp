#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "PhysicsTestScene.h"
#include "engine/routine/Routine.h"

namespace engine::testing {
namespace {

std::vector<std::string> order;

// Overlaps a trigger from the start, so the first step brings an enter.
class StepWatcher : public Behaviour {
 public:
  void Start() override { StartRoutine(EveryStep()); }
  void FixedUpdate() override { order.push_back("FixedUpdate"); }
  void OnTriggerEnter(const Collision&) override {
    order.push_back("TriggerEnter");
    StartRoutine(AfterNextStep());
  }
  void OnTriggerStay(const Collision&) override { order.push_back("TriggerStay"); }

 private:
  Routine EveryStep() {
    for (;;) {
      co_await NextPhysicsStep();
      order.push_back("routine");
    }
  }
  Routine AfterNextStep() {
    co_await NextPhysicsStep();
    order.push_back("routine started in TriggerEnter");
  }
};

// Per step: FixedUpdate, the physics step, its callbacks, then the routines waiting for it. A
// routine started by a callback waits for the next step.
TEST(PhysicsOrder, FixedUpdateStepCallbacksRoutines) {
  order.clear();
  RuntimeFixture game(
      RuntimeFixture::Options{.buildList = {{"order",
                                             [](Scene& scene) {
                                               MakeBox(scene, "Zone", {0, 0, 0}, {4, 4, 4}, true);
                                               GameObject& ball = MakeBall(scene, "Ball", {0, 0, 0});
                                               ball.AddComponent<StepWatcher>();
                                             }}},
                              .scene = "order",
                              .frameSeconds = Time::kFixedDeltaTime});
  game.StepFrames(2);
  ASSERT_EQ(order.size(), 7u);
  const std::vector<std::string> firstStep = {"FixedUpdate", "TriggerEnter", "routine"};
  EXPECT_EQ(std::vector<std::string>(order.begin(), order.begin() + 3), firstStep);
  const std::vector<std::string> secondStep = {"FixedUpdate", "TriggerStay"};
  EXPECT_EQ(std::vector<std::string>(order.begin() + 3, order.begin() + 5), secondStep);
  // Then both routines, in the scheduler's order.
  EXPECT_EQ(std::set<std::string>(order.begin() + 5, order.end()),
            (std::set<std::string>{"routine", "routine started in TriggerEnter"}));
}

}  // namespace
}  // namespace engine::testing
