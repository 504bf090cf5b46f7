/*
 * Checks the order in which a behaviour's callbacks arrive, from building through frames to
 * disabling. Recorder appends each callback to one shared journal, and the tests compare that
 * journal with an exact list or look for entries in it. Building the runtime already produces
 * entries, so tests clear the journal between phases to isolate what the next action causes. Fixed
 * steps are counted separately with a small counter behaviour.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "fixtures/RuntimeFixture.h"

namespace engine {
namespace {

// Shared by all recorders in the file, so entries from different objects keep their relative
// order.
std::vector<std::string> journal;

/// Writes every callback it receives, tagged with its name, into the journal.
class Recorder : public Behaviour {
 public:
  explicit Recorder(std::string name) : label(std::move(name)) {}
  std::string label;
  void Awake() override { journal.push_back(label + ".Awake"); }
  void OnEnable() override { journal.push_back(label + ".OnEnable"); }
  void Start() override { journal.push_back(label + ".Start"); }
  void FixedUpdate() override { journal.push_back(label + ".FixedUpdate"); }
  void Update() override { journal.push_back(label + ".Update"); }
  void LateUpdate() override { journal.push_back(label + ".LateUpdate"); }
  void OnDisable() override { journal.push_back(label + ".OnDisable"); }
  void OnDestroy() override { journal.push_back(label + ".OnDestroy"); }
};

// With an active object, Awake and OnEnable are already in the journal when this returns.
Recorder& AddRecorder(GameObject& go, std::string label) {
  return go.AddComponent<Recorder>(std::move(label));
}

struct LoopOrder : ::testing::Test {
  // Must happen before a test builds its runtime, since the build itself writes entries.
  void SetUp() override { journal.clear(); }
  // This name hides the type engine::Scene inside the fixture, which is why the builders below
  // spell the type out in full.
  static testing::RuntimeFixture::Options Scene(std::function<void(engine::Scene&)> build) {
    return {.buildList = {{"test", std::move(build)}}};
  }
};

TEST_F(LoopOrder, AwakeAndEnableWhenBuiltStartBeforeFirstStepThenFrameOrder) {
  // 0.02 s frames: exactly one physics step each.
  auto options = Scene([](engine::Scene& s) { AddRecorder(s.CreateObject("a"), "a"); });
  options.frameSeconds = 0.02;
  testing::RuntimeFixture game(std::move(options));
  EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
  journal.clear();
  game.StepFrames(2);
  // Start comes once, ahead of the first fixed step. The second frame repeats the other three
  // callbacks without it.
  EXPECT_EQ(journal, (std::vector<std::string>{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate",
                                               "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

TEST_F(LoopOrder, FixedStepsFollowScaledTime) {
  struct Case {
    double frameSeconds;
    float timeScale;
    int frames;
    int expectedSteps;
  };
  // A fixed step covers 0.02 s of scaled time. Sixty frames at half scale make 0.5 s and so 25
  // steps; 0.9999 s holds 49 whole steps, with the remainder just short of a fiftieth.
  const Case cases[] = {
      {1.0 / 60.0, 1.0f, 60, 50},  // 50 steps per scaled second
      {1.0 / 60.0, 0.5f, 60, 25},
      {1.0 / 60.0, 0.0f, 60, 0},  // frozen: no step at all
      {1.0, 1.0f, 3, 49},         // long frames count 0.3333 s each: 0.9999 s, not 3 s
  };
  for (const Case& c : cases) {
    int steps = 0;
    // A local class cannot use the enclosing function's variables, so the count is reached through
    // a pointer.
    struct Counter : Behaviour {
      int* steps = nullptr;
      void FixedUpdate() override { ++*steps; }
    };
    auto options =
        Scene([&](engine::Scene& s) { s.CreateObject("c").AddComponent<Counter>().steps = &steps; });
    options.frameSeconds = c.frameSeconds;
    testing::RuntimeFixture game(std::move(options));
    // Set after the build but before any frame, so all counted steps run at this scale.
    Time::SetTimeScale(c.timeScale);
    game.StepFrames(c.frames);
    EXPECT_EQ(steps, c.expectedSteps) << "frame " << c.frameSeconds << " scale " << c.timeScale;
  }
}

TEST_F(LoopOrder, ObjectCreatedDuringUpdateStartsBeforeItsFirstUpdateNextFrame) {
  struct Spawner : Behaviour {
    bool done = false;
    void Update() override {
      // Spawns just once. Without this guard the second frame would create another b and add its
      // entries to the journal.
      if (done) return;
      done = true;
      AddRecorder(gameObject().scene().CreateObject("b"), "b");
    }
  };
  testing::RuntimeFixture game(
      Scene([](engine::Scene& s) { s.CreateObject("spawner").AddComponent<Spawner>(); }));
  game.StepFrames(1);
  // The new object awakes inside Update, but gets neither Start nor Update in the frame that
  // created it.
  EXPECT_EQ(journal, (std::vector<std::string>{"b.Awake", "b.OnEnable"}));
  journal.clear();
  game.StepFrames(1);
  ASSERT_FALSE(journal.empty());
  // Being first in the journal puts Start ahead of both the fixed and the ordinary update of that
  // frame.
  EXPECT_EQ(journal.front(), "b.Start");
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "b.Start"), 1);
}

TEST_F(LoopOrder, DisabledBehaviourGetsNoFrameCallbacksAndReenableCallsOnEnableOnly) {
  Recorder* r = nullptr;
  // The builder runs inside the fixture's constructor, so r is set by the time this line ends.
  testing::RuntimeFixture game(Scene([&](engine::Scene& s) { r = &AddRecorder(s.CreateObject("a"), "a"); }));
  game.StepFrames(1);
  journal.clear();
  r->SetEnabled(false);
  game.StepFrames(3);
  // OnDisable is the sole entry, so the three stepped frames called nothing on the disabled
  // behaviour.
  EXPECT_EQ(journal, (std::vector<std::string>{"a.OnDisable"}));
  journal.clear();
  r->SetEnabled(true);
  // Read before stepping, which shows that enabling calls OnEnable at once.
  EXPECT_EQ(journal.front(), "a.OnEnable");
  game.StepFrames(1);
  // Start already ran in the first frame, and enabling again does not repeat it.
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "a.Start"), 0);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "a.Update"), 1);
}

TEST_F(LoopOrder, DeactivatingAParentDisablesTheSubtreeAndFirstActivationAwakes) {
  testing::RuntimeFixture game(Scene([](engine::Scene& s) {
    GameObject& parent = s.CreateObject("parent");
    AddRecorder(s.CreateObject("child", &parent.transform()), "child");
    GameObject& sleeper = s.CreateObject("sleeper");
    // Deactivated before the recorder is added, so adding it calls nothing. In the opposite order
    // Awake would appear in the first journal check.
    sleeper.SetActive(false);
    AddRecorder(sleeper, "sleeper");
  }));
  EXPECT_EQ(journal, (std::vector<std::string>{"child.Awake", "child.OnEnable"}));
  journal.clear();
  // Fetched while still active, because the lookup below no longer finds it once it is inactive.
  GameObject* parent = game.Find("parent");
  parent->SetActive(false);
  EXPECT_FALSE(game.scene().Find("parent"));  // finding skips inactive objects
  EXPECT_EQ(journal, (std::vector<std::string>{"child.OnDisable"}));
  journal.clear();
  game.StepFrames(2);
  EXPECT_TRUE(journal.empty());

  GameObject* sleeper = nullptr;
  // The root list includes inactive objects, so it can reach the sleeper where a search by name
  // would not.
  for (GameObject* root : game.scene().roots()) {
    if (root->name == "sleeper") sleeper = root;
  }
  ASSERT_NE(sleeper, nullptr);
  sleeper->SetActive(true);
  // Awake was held back until this first activation and then ran immediately before OnEnable, with
  // no frame stepped.
  EXPECT_EQ(journal, (std::vector<std::string>{"sleeper.Awake", "sleeper.OnEnable"}));
}

}  // namespace
}  // namespace engine
