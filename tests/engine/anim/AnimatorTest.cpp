/*
 * Drives the animator state machine frame by frame through a runtime fixture and compares states,
 * times, events and logs with exact expectations. Most tests build a controller, put it on an
 * object through the fixture's build list, set parameters and then step frames, since a parameter
 * takes effect in the next frame rather than at once. The numbers rest on a fixed step of 1/60 s,
 * so 30 frames are 0.5 s. The last test checks the controller's construction alone and uses the
 * fixture just for its log.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "fixtures/RuntimeFixture.h"

namespace engine {
namespace {

using P = AnimatorParameterType;
using M = AnimatorConditionMode;

// idle (1 s, loops) <-> run (0.5 s, loops) on "run"; run -> jump (0.5 s) on the trigger "jump", back
// to run at the end of the jump; "die" leads from any state to dead.
std::shared_ptr<const AnimatorController> RunnerController() {
  // Parameters without a type are bools and conditions without a mode require true. No default
  // state is named, so the first one, idle, is where the animator starts. Several tests depend on
  // these lengths and on the order of the states.
  return AnimatorController::Create(
      {.name = "runner",
       .parameters = {{"run"}, {"jump", P::Trigger}, {"die"}, {"lean", P::Float}},
       .states = {{.name = "idle",
                   .length = 1,
                   .loop = true,
                   .transitions = {{.destination = "run", .conditions = {{"run"}}}}},
                  {.name = "run",
                   .length = 0.5f,
                   .loop = true,
                   .transitions = {{.destination = "idle", .conditions = {{"run", M::IfNot}}},
                                   {.destination = "jump", .conditions = {{"jump"}}}}},
                  {.name = "jump",
                   .length = 0.5f,
                   .transitions = {{.destination = "run", .hasExitTime = true, .exitTime = 1}}},
                  {.name = "dead", .length = 1}},
       .anyStateTransitions = {{.destination = "dead", .conditions = {{"die"}}}}});
}

testing::RuntimeFixture::Options BodyScene(std::shared_ptr<const AnimatorController> controller) {
  // The lambda holds its own shared pointer, so the controller stays alive for as long as the
  // build list can load the scene.
  return {.buildList = {{"body", [controller](Scene& s) {
                           s.CreateObject("body").AddComponent<Animator>().SetController(controller);
                         }}}};
}

// Counts lines, not matches, which lets a test tell a problem reported once from one reported in
// each frame.
int LogLinesWith(const testing::RuntimeFixture& game, const std::string& text) {
  const std::vector<std::string> lines = game.log();
  return static_cast<int>(std::count_if(
      lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; }));
}

TEST(Animator, BoolsAndTriggersDriveTransitions) {
  testing::RuntimeFixture game(BodyScene(RunnerController()));
  Animator& a = *game.FindComponent<Animator>();
  EXPECT_EQ(a.currentStateName(), "idle");

  // No transition out of idle tests "jump": the trigger waits for one that does.
  a.SetTrigger("jump");
  game.StepFrames(3);
  EXPECT_EQ(a.currentStateName(), "idle");
  EXPECT_TRUE(a.GetBool("jump"));

  a.SetBool("run", true);
  // Both the bool and the waiting trigger are set now, but one frame takes one transition: idle to
  // run here, run to jump in the next.
  game.StepFrames(1);
  EXPECT_EQ(a.currentStateName(), "run");
  game.StepFrames(1);
  EXPECT_EQ(a.currentStateName(), "jump");
  EXPECT_FALSE(a.GetBool("jump")) << "the transition consumed the trigger";

  // The jump's 0.5 s take 30 frames of 1/60 s; then its exit time leads back to run.
  game.StepFrames(29);
  EXPECT_EQ(a.currentStateName(), "jump");
  game.StepFrames(1);
  EXPECT_EQ(a.currentStateName(), "run");

  a.SetTrigger("jump");
  a.ResetTrigger("jump");
  a.SetBool("run", false);
  game.StepFrames(1);
  EXPECT_EQ(a.currentStateName(), "idle");

  a.SetBool("die", true);
  // "die" stays true, so the any-state condition holds in each of these frames. The first enters
  // dead and the other 119 advance it to about 1.98; restarting it each time would keep the time
  // near 0. The time of a state that does not loop goes on counting past 1.
  game.StepFrames(120);
  EXPECT_EQ(a.currentStateName(), "dead");
  EXPECT_GT(a.normalizedTime(), 1.9f) << "an any-state transition does not restart the state it leads to";
}

TEST(Animator, PlayJumpsAndBadNamesLogOnce) {
  testing::RuntimeFixture game(BodyScene(RunnerController()));
  Animator& a = *game.FindComponent<Animator>();
  // Set beforehand so that the runner stays in run once the jump has ended, instead of going on to
  // idle.
  a.SetBool("run", true);
  // Play switches at once, without waiting for a frame, and the second argument is a fraction of
  // the state's length, not seconds.
  a.Play("jump", 0.5f);
  EXPECT_EQ(a.currentStateName(), "jump");
  EXPECT_FLOAT_EQ(a.normalizedTime(), 0.5f);
  // Half of the 0.5 s jump is left, which is 0.25 s or 15 frames, so the exit time is met on the
  // last of them.
  game.StepFrames(15);
  EXPECT_EQ(a.currentStateName(), "run");

  // Wrong names and types must be harmless: Play keeps the current state, and the getters return
  // false or 0. Ten rounds with a frame between them show that each problem is logged once, not
  // once per call or per frame.
  for (int i = 0; i < 10; ++i) {
    a.Play("nope");
    a.SetBool("missing", true);
    EXPECT_FALSE(a.GetBool("missing"));
    EXPECT_EQ(a.GetFloat("run"), 0.0f);
    game.StepFrames(1);
  }
  EXPECT_EQ(a.currentStateName(), "run");
  EXPECT_EQ(LogLinesWith(game, "\"nope\""), 1);
  EXPECT_EQ(LogLinesWith(game, "\"missing\""), 1);
  EXPECT_EQ(LogLinesWith(game, "\"run\" is a bool, not a float"), 1);
}

TEST(Animator, ADisabledAnimatorStandsStill) {
  testing::RuntimeFixture game(BodyScene(RunnerController()));
  Animator& a = *game.FindComponent<Animator>();
  game.StepFrames(12);
  EXPECT_NEAR(a.normalizedTime(), 0.2f, 1e-4);
  a.SetEnabled(false);
  // Parameters can still be set while the animator is disabled. The change waits, and the first
  // frame after enabling acts on it.
  a.SetBool("run", true);
  game.StepFrames(12);
  EXPECT_EQ(a.currentStateName(), "idle");
  EXPECT_NEAR(a.normalizedTime(), 0.2f, 1e-4);
  a.SetEnabled(true);
  game.StepFrames(1);
  EXPECT_EQ(a.currentStateName(), "run");
}

TEST(Animator, TransitionsBlendForTheirDuration) {
  auto controller = AnimatorController::Create(
      {.name = "blend",
       .parameters = {{"go"}},
       .states = {{.name = "a",
                   .loop = true,
                   .transitions = {{.destination = "b", .conditions = {{"go"}}, .duration = 0.25f}}},
                  {.name = "b", .loop = true}}});
  testing::RuntimeFixture game(BodyScene(controller));
  Animator& a = *game.FindComponent<Animator>();
  a.SetBool("go", true);
  // This frame starts the blend at progress 0. The 0.25 s take 15 frames, so 14 more give 14/15
  // and the next one completes it. Until then the source remains the current state and the
  // destination is reported as the next one.
  game.StepFrames(1);
  EXPECT_TRUE(a.isInTransition());
  EXPECT_EQ(a.currentStateName(), "a");
  EXPECT_EQ(a.nextStateName(), "b");
  game.StepFrames(14);
  EXPECT_NEAR(a.transitionProgress(), 14.0f / 15, 1e-4);
  game.StepFrames(1);
  EXPECT_FALSE(a.isInTransition());
  EXPECT_EQ(a.currentStateName(), "b");
  // The blend's 0.25 s count for b as well, so with its default length of 1 s it becomes current
  // at 0.25 rather than at 0.
  EXPECT_NEAR(a.normalizedTime(), 0.25f, 1e-4) << "the destination ran during the blend";
}

TEST(Animator, EventsFireWhereTheStateReachesThem) {
  // Declared before the game because the event handlers keep a reference to it and must not
  // outlive it.
  std::vector<std::string> fired;
  // Builds a handler that notes its label and the state current at that moment, so "half@loop" and
  // "half@once" can be told apart.
  const auto record = [&fired](const char* what) {
    return [&fired, what](Animator& a) { fired.push_back(std::string(what) + "@" + a.currentStateName()); };
  };
  auto controller = AnimatorController::Create(
      {.name = "beats",
       .states = {{.name = "loop",
                   .length = 0.5f,
                   .loop = true,
                   .events = {{0, record("start")}, {0.5f, record("half")}}},
                  {.name = "once", .length = 0.5f, .events = {{0.5f, record("half")}}}}});
  testing::RuntimeFixture game(BodyScene(controller));
  game.StepFrames(60);  // two passes of the loop
  // Frames 1 to 60 cover exactly 1 s. The event at 0 fires on entry and at each wrap, and the one
  // at 0.5 fires 0.25 s into each pass. The fifth entry is the wrap at the very end of the second
  // pass.
  EXPECT_EQ(fired,
            (std::vector<std::string>{"start@loop", "half@loop", "start@loop", "half@loop", "start@loop"}));
  fired.clear();
  game.FindComponent<Animator>()->Play("once");
  // 3 s are six times the state's length, yet an event in a state that does not loop fires a
  // single time.
  game.StepFrames(180);
  EXPECT_EQ(fired, std::vector<std::string>{"half@once"});
}

TEST(Animator, UnscaledAnimatorsRunWhileTimeIsStopped) {
  auto controller = AnimatorController::Create({.name = "count", .states = {{.name = "beat", .loop = true}}});
  testing::RuntimeFixture game(
      {.buildList = {{"two", [controller](Scene& s) {
                        s.CreateObject("scaled").AddComponent<Animator>().SetController(controller);
                        Animator& a = s.CreateObject("unscaled").AddComponent<Animator>();
                        a.SetController(controller);
                        a.updateMode = AnimatorUpdateMode::UnscaledTime;
                        a.speed = 2;
                      }}}});
  // Set before the first frame, so the scaled animator never advances and its time can be compared
  // with exactly 0.
  Time::SetTimeScale(0);
  game.StepFrames(15);
  EXPECT_EQ(game.Find("scaled")->GetComponent<Animator>()->normalizedTime(), 0.0f);
  // 15 frames are 0.25 s of unscaled time; speed 2 doubles that to 0.5 of the default 1 s state.
  EXPECT_NEAR(game.Find("unscaled")->GetComponent<Animator>()->normalizedTime(), 0.5f, 1e-4);
}

// Records the frame order it sees and sets the right hand's goal on the IK pass.
class Hand : public Behaviour {
 public:
  // Must be set before the first frame, since the callbacks use it without a check. It points to a
  // vector owned by the test.
  std::vector<std::string>* order = nullptr;
  int ikCalls = 0;
  // -1 stands for no pass yet, which keeps it apart from layer 0.
  int lastLayer = -1;
  void Update() override { order->push_back("update"); }
  void LateUpdate() override { order->push_back("late"); }
  void OnAnimatorIK(int layer) override {
    order->push_back("ik " + gameObject().name);
    ++ikCalls;
    lastLayer = layer;
    Animator* a = GetComponent<Animator>();
    // The goal is written from inside the pass; the test reads it back after the frames to see
    // that it was kept.
    a->SetIKPositionWeight(AvatarIKGoal::RightHand, 0.75f);
    a->SetIKPosition(AvatarIKGoal::RightHand, {1, 2, 3});
  }
};

TEST(Animator, TheIKPassReachesEnabledBehavioursOfTheObjectAfterUpdate) {
  std::vector<std::string> order;
  testing::RuntimeFixture game(
      {.buildList = {{"ik", [&order](Scene& s) {
                        GameObject& body = s.CreateObject("body");
                        body.AddComponent<Animator>().SetController(RunnerController());
                        body.AddComponent<Hand>().order = &order;
                        Hand& off = body.AddComponent<Hand>();
                        off.order = &order;
                        // This hand has an enabled animator but is itself disabled, so it must get
                        // neither updates nor the IK pass.
                        off.SetEnabled(false);
                        s.CreateObject("no animator").AddComponent<Hand>().order = &order;
                        GameObject& frozen = s.CreateObject("frozen");
                        // The opposite case: the hand is enabled and updates, but its disabled
                        // animator must not start a pass.
                        frozen.AddComponent<Animator>().SetEnabled(false);
                        frozen.AddComponent<Hand>().order = &order;
                      }}}});
  game.StepFrames(2);
  // Three enabled hands update; only the body's enabled hand gets the IK pass.
  const std::vector<std::string> frame = {"update", "update", "update", "ik body", "late", "late", "late"};
  std::vector<std::string> twice = frame;
  twice.insert(twice.end(), frame.begin(), frame.end());
  EXPECT_EQ(order, twice);

  // Disabled components are returned too, in the order they were added: index 0 is the enabled
  // hand and index 1 the disabled one.
  const std::vector<Hand*> hands = game.Find("body")->GetComponents<Hand>();
  EXPECT_EQ(hands[0]->ikCalls, 2);
  EXPECT_EQ(hands[0]->lastLayer, 0);
  EXPECT_EQ(hands[1]->ikCalls, 0);
  Animator& a = *game.Find("body")->GetComponent<Animator>();
  EXPECT_EQ(a.GetIKPositionWeight(AvatarIKGoal::RightHand), 0.75f);
  EXPECT_EQ(a.GetIKPosition(AvatarIKGoal::RightHand), Vec3(1, 2, 3));
  EXPECT_EQ(a.GetIKPositionWeight(AvatarIKGoal::LeftHand), 0.0f);
  // Weights are clamped to the range 0 to 1, so 3 reads back as 1 and -1 as 0.
  a.SetIKRotationWeight(AvatarIKGoal::LeftFoot, 3);
  EXPECT_EQ(a.GetIKRotationWeight(AvatarIKGoal::LeftFoot), 1.0f);
  a.SetIKRotationWeight(AvatarIKGoal::LeftFoot, -1);
  EXPECT_EQ(a.GetIKRotationWeight(AvatarIKGoal::LeftFoot), 0.0f);
}

TEST(AnimatorController, RepairsOrDropsWhatDoesNotFit) {
  // Created before the controller, so that the messages from Create land in the log searched at
  // the end.
  testing::RuntimeFixture game({.buildList = {{"empty", [](Scene&) {}}}});
  auto c = AnimatorController::Create(
      {.name = "faulty",
       .parameters = {{"flag"}, {"amount", P::Float}, {"flag", P::Int}},
       .states = {{.name = "a",
                   .length = 0,
                   .transitions = {{.destination = "nowhere", .conditions = {{"flag"}}},
                                   {.destination = "b", .conditions = {{"unknown"}}},
                                   {.destination = "b", .conditions = {{"amount", M::If}}},
                                   {.destination = "b", .conditions = {{"amount", M::Greater, 0.5f}}},
                                   {.destination = "b"}}},
                  {.name = "b"},
                  {.name = "a"}},
       .anyStateTransitions = {{.destination = "a"}},
       .defaultState = "missing"});
  // The second state called "a" is dropped and the first one kept; likewise the second "flag"
  // among the parameters.
  ASSERT_EQ(c->states().size(), 2u);
  EXPECT_EQ(c->parameters().size(), 2u);
  EXPECT_EQ(c->states()[0].length, 1.0f);
  // Of five transitions two survive. An unknown destination, an unknown parameter and a bool test
  // on a float each remove theirs. The valid Greater test stays, and the one without conditions is
  // repaired by giving it an exit time.
  ASSERT_EQ(c->states()[0].transitions.size(), 2u);
  EXPECT_EQ(c->states()[0].transitions[0].conditions[0].mode, M::Greater);
  EXPECT_TRUE(c->states()[0].transitions[1].hasExitTime);
  // An any-state transition without conditions is removed, not given an exit time like the one in
  // state "a".
  EXPECT_TRUE(c->anyStateTransitions().empty());
  // An unknown default state falls back to index 0, the first state.
  EXPECT_EQ(c->defaultState(), 0);
  for (const char* text : {"declared twice", "no positive length", "leads to no state", "unknown parameter",
                           "does not fit its type", "neither conditions nor exit time", "no default state"}) {
    EXPECT_TRUE(game.LogContains(text)) << text;
  }
}

}  // namespace
}  // namespace engine
