/*
 * Runs coroutines on a Sequencer component and checks in which frame and phase each part of them
 * resumes. The routines and the component's own Update write to one list of marks, so the order of
 * the entries shows what ran first, and counters serve where only the number of resumes matters.
 * The runtime moves only when a test steps it, which makes the frame counts exact.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/routine/Routine.h"
#include "fixtures/RuntimeFixture.h"

namespace engine {
namespace {

/// Runs routines and records when each of their segments ran (frame count and phase).
class Sequencer : public Behaviour {
 public:
  std::vector<std::string> marks;
  // Read by OnePhysicsStep to show that FixedUpdate had already run when it resumed.
  int stepsSeen = 0;

  void FixedUpdate() override { ++stepsSeen; }
  void Update() override { marks.push_back("Update " + std::to_string(Time::frameCount())); }

  Routine WaitScaled(float seconds) {
    marks.push_back("begin");
    co_await WaitForSeconds(seconds);
    marks.push_back("scaled done at " + std::to_string(Time::time()));
  }
  Routine WaitReal(float seconds) {
    co_await WaitForSecondsRealtime(seconds);
    marks.push_back("real done");
  }
  Routine OneFrame() {
    co_await NextFrame();
    marks.push_back("frame " + std::to_string(Time::frameCount()));
  }
  // std::to_string turns the flag into 1 inside a fixed step and 0 outside it.
  Routine OnePhysicsStep() {
    co_await NextPhysicsStep();
    marks.push_back("step after " + std::to_string(stepsSeen) + " fixed updates, in step " +
                    std::to_string(Time::inFixedStep()));
  }
  // Ends only when it is stopped, and writes through the pointer at each resume, so the counter
  // must outlive it. It waits first, so starting it adds no tick.
  Routine Forever(int* ticks) {
    for (;;) {
      co_await NextFrame();
      ++*ticks;
    }
  }
  Routine Outer() {
    co_await StartRoutine(WaitScaled(0.1f));
    marks.push_back("outer done");
  }
};

struct RoutineTest : ::testing::Test {
  testing::RuntimeFixture game{
      {.buildList = {{"test", [](Scene& s) { s.CreateObject("host").AddComponent<Sequencer>(); }}}}};
  // Members are initialised in order of declaration, so this must stay below game, which builds
  // the scene that holds the component.
  Sequencer& host = *game.FindComponent<Sequencer>();
  bool Has(const std::string& mark) const {
    return std::find(host.marks.begin(), host.marks.end(), mark) != host.marks.end();
  }
};

TEST_F(RoutineTest, FirstSegmentRunsAtOnce) {
  host.StartRoutine(host.WaitScaled(1));
  EXPECT_EQ(host.marks, (std::vector<std::string>{"begin"}));
}

TEST_F(RoutineTest, ScaledWaitResumesInTheFirstFrameItHasPassed) {
  // Frames of 1/60 s: one second of scaled time at scale s takes ceil(60 / s) frames.
  struct Case {
    float scale;
    int framesBefore;  // the wait has not passed after this many frames
  };
  // At scale 1 the wait takes 60 frames and at 0.5 it takes 120, so one frame fewer must not be
  // enough.
  for (const Case c : {Case{1.0f, 59}, Case{0.5f, 119}}) {
    Time::SetTimeScale(c.scale);
    host.marks.clear();
    host.StartRoutine(host.WaitScaled(1));
    game.StepFrames(c.framesBefore);
    // One "begin" plus one Update mark for each frame; an early resume would add another.
    EXPECT_EQ(host.marks.size(), 1u + c.framesBefore) << "scale " << c.scale;
    game.StepFrames(1);
    // The routine resumes after Update in the same frame, so its mark is the last. rfind from
    // position 0 tests for a prefix.
    EXPECT_EQ(host.marks.back().rfind("scaled done", 0), 0u) << "scale " << c.scale;
  }
}

TEST_F(RoutineTest, ScaledWaitNeverResumesAtTimeScaleZeroButRealWaitDoes) {
  Time::SetTimeScale(0);
  host.StartRoutine(host.WaitScaled(0.01f));
  host.StartRoutine(host.WaitReal(0.5f));
  game.Step(1);
  EXPECT_FALSE(Has("scaled done at 0.000000"));
  EXPECT_TRUE(Has("real done"));
  // No fixed updates run either while the time scale is zero.
  EXPECT_EQ(host.stepsSeen, 0);
  Time::SetTimeScale(1);
  // The waiting routine was held, not lost: 0.05 s of scaled time passes its 0.01 s, and it
  // finishes exactly once.
  game.Step(0.05);
  EXPECT_EQ(std::count_if(host.marks.begin(), host.marks.end(),
                          [](const std::string& m) { return m.rfind("scaled done", 0) == 0; }),
            1);
}

TEST_F(RoutineTest, OneFrameResumesNextFrameAfterUpdateAndPhysicsStepAfterTheStep) {
  game.StepFrames(1);
  host.marks.clear();
  const int frame = Time::frameCount();
  host.StartRoutine(host.OneFrame());
  game.StepFrames(1);
  EXPECT_EQ(host.marks, (std::vector<std::string>{"Update " + std::to_string(frame + 1),
                                                  "frame " + std::to_string(frame + 1)}));

  // A frame need not contain a physics step, so the test steps until one has been counted.
  const int steps = host.stepsSeen;
  host.StartRoutine(host.OnePhysicsStep());
  EXPECT_TRUE(game.StepUntil([&] { return host.stepsSeen > steps; }, 1));
  EXPECT_TRUE(Has("step after " + std::to_string(steps + 1) + " fixed updates, in step 1"));
}

TEST_F(RoutineTest, DeactivationStopsRoutinesDisablingTheComponentDoesNot) {
  int ticks = 0;
  host.StartRoutine(host.Forever(&ticks));
  host.SetEnabled(false);
  game.StepFrames(3);
  EXPECT_EQ(ticks, 3);
  host.SetEnabled(true);

  host.gameObject().SetActive(false);
  game.StepFrames(3);
  EXPECT_EQ(ticks, 3);
  // The routines are removed, not paused, which is why activating the object again brings back no
  // ticks.
  EXPECT_EQ(host.runningRoutineCount(), 0);
  host.gameObject().SetActive(true);
  game.StepFrames(3);
  EXPECT_EQ(ticks, 3) << "a stopped routine does not come back with the object";
}

TEST_F(RoutineTest, SeveralRunAtOnceStopAllAndDestroyEndThem) {
  int a = 0;
  int b = 0;
  host.StartRoutine(host.Forever(&a));
  RoutineRef second = host.StartRoutine(host.Forever(&b));
  game.StepFrames(2);
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 2);
  // The handle picks out one routine: b stays at 2 while a goes on to 3.
  host.StopRoutine(second);
  game.StepFrames(1);
  EXPECT_EQ(a, 3);
  EXPECT_EQ(b, 2);
  host.StopAllRoutines();
  game.StepFrames(1);
  EXPECT_EQ(a, 3);

  host.StartRoutine(host.Forever(&a));
  // The object lasts until the frame is under way, so the routine resumes once more, taking a from
  // 3 to 4, and then no more. host must not be used after this.
  Destroy(host.gameObject());
  game.StepFrames(3);  // the frame must not be resumed after its owner is gone (ASan checks)
  EXPECT_EQ(a, 4);
}

TEST_F(RoutineTest, AwaitingAnotherRoutineResumesWhenItFinishes) {
  host.StartRoutine(host.Outer());
  // Five frames are about 0.083 s, short of the inner wait of 0.1 s.
  game.StepFrames(5);
  EXPECT_FALSE(Has("outer done"));
  game.Step(0.1);
  ASSERT_TRUE(Has("outer done"));
  const auto inner = std::find_if(host.marks.begin(), host.marks.end(),
                                  [](const std::string& m) { return m.rfind("scaled done", 0) == 0; });
  const auto outer = std::find(host.marks.begin(), host.marks.end(), "outer done");
  EXPECT_LT(inner, outer);
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectIsRefusedAndLogged) {
  host.gameObject().SetActive(false);
  int ticks = 0;
  // A refused start still returns a handle, one that reports it is not running.
  const RoutineRef ref = host.StartRoutine(host.Forever(&ticks));
  EXPECT_FALSE(ref.running());
  EXPECT_TRUE(game.LogContains("inactive"));
}

}  // namespace
}  // namespace engine
