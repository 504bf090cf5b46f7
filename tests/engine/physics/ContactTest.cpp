#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "PhysicsTestScene.h"
#include "engine/core/Scene.h"

namespace engine::testing {
namespace {

using ContactTest = PhysicsTest;

// A 2 m capsule dropped 1.5 m onto a box: contact begins when free fall has covered the gap,
// holds while it rests, and ends in the step after it is lifted away.
TEST_F(ContactTest, CapsuleLandsOnBoxRestsAndLeaves) {
  Build([](Scene& scene) {
    MakeBox(scene, "Ground", {0, 0, 0}, {10, 1, 10});
    GameObject& runner = scene.CreateObject("Runner");
    runner.tag = "Player";
    runner.transform().SetPosition({0, 3, 0});
    auto& capsule = runner.AddComponent<CapsuleCollider>();
    capsule.SetRadius(0.5f);
    capsule.SetHeight(2.0f);
    runner.AddComponent<Rigidbody>().SetFreezeRotation(true);
    runner.AddComponent<ContactRecorder>();
  });
  const float gap = 3.0f - 1.0f - 0.5f;
  const double fallSteps = std::sqrt(2.0 * gap / 9.81) / Time::kFixedDeltaTime;

  Steps(60);
  ContactRecorder& runner = Recorder("Runner");
  ContactRecorder& ground = Recorder("Ground");
  ASSERT_NE(runner.First("CollisionEnter"), nullptr);
  const HeardContact landed = *runner.First("CollisionEnter");  // a copy: the list grows
  EXPECT_NEAR(static_cast<double>(landed.step), fallSteps, 2.0);
  EXPECT_EQ(landed.otherName, "Ground");
  EXPECT_EQ(landed.otherTag, "GroundTag");
  EXPECT_TRUE(landed.otherColliderAlive);
  EXPECT_GT(landed.normal.y, 0.9f);  // from the ground towards the runner
  EXPECT_NEAR(Find("Runner").transform().position().y, 0.5f + 1.0f, 0.03f);  // written back

  const HeardContact* felt = ground.First("CollisionEnter");
  ASSERT_NE(felt, nullptr);
  EXPECT_EQ(felt->step, landed.step);
  EXPECT_EQ(felt->otherName, "Runner");
  EXPECT_EQ(felt->otherTag, "Player");
  EXPECT_LT(felt->normal.y, -0.9f);

  Find("Runner").transform().SetPosition({0, 10, 0});
  Find("Runner").GetComponent<Rigidbody>()->SetVelocity({0, 0, 0});
  const std::uint64_t lifted = Time::fixedStepCount();
  Steps(5);
  for (ContactRecorder* r : {&runner, &ground}) {
    EXPECT_EQ(r->Count("CollisionEnter"), 1);
    EXPECT_EQ(r->Count("CollisionExit"), 1);
    ASSERT_NE(r->First("CollisionExit"), nullptr);
    EXPECT_EQ(r->First("CollisionExit")->step, lifted + 1);
    // One stay per step from the one after the enter to the one before the exit.
    EXPECT_EQ(r->Count("CollisionStay"), static_cast<int>(lifted - landed.step));
    EXPECT_EQ(r->Count("TriggerEnter"), 0);
  }
  EXPECT_EQ(runner.First("CollisionExit")->otherName, "Ground");
  EXPECT_EQ(ground.First("CollisionExit")->otherTag, "Player");
}

// A floating ball at 5 m/s crosses a 1 m deep trigger: in from z = 4 to z = 6, i.e. from 0.8 s to
// 1.2 s, as seen by the step after (contacts are found at the start of a step).
TEST_F(ContactTest, BallCrossesTriggerWithEnterStaysExit) {
  Build([](Scene& scene) {
    GameObject& gate = MakeBox(scene, "Gate", {0, 0, 5}, {2, 2, 1}, true);
    gate.GetComponent<ContactRecorder>()->SetEnabled(false);  // trigger callbacks reach it anyway
    MakeBall(scene, "Ball", {0, 0, 0}).GetComponent<Rigidbody>()->SetVelocity({0, 0, 5});
  });
  Steps(80);
  for (const char* name : {"Ball", "Gate"}) {
    SCOPED_TRACE(name);
    ContactRecorder& r = Recorder(name);
    ASSERT_EQ(r.Count("TriggerEnter"), 1);
    ASSERT_EQ(r.Count("TriggerExit"), 1);
    EXPECT_EQ(r.Count("CollisionEnter") + r.Count("CollisionStay"), 0);
    const auto enter = static_cast<double>(r.First("TriggerEnter")->step);
    const auto exit = static_cast<double>(r.First("TriggerExit")->step);
    EXPECT_NEAR(enter, 0.8 / 0.02 + 1, 1.0);
    EXPECT_NEAR(exit, 1.2 / 0.02 + 1, 1.0);
    EXPECT_EQ(r.Count("TriggerStay"), static_cast<int>(exit - enter) - 1);
  }
  EXPECT_EQ(Recorder("Ball").First("TriggerEnter")->otherName, "Gate");
  EXPECT_EQ(Recorder("Ball").First("TriggerEnter")->otherTag, "GateTag");
  EXPECT_EQ(Recorder("Gate").First("TriggerEnter")->otherName, "Ball");
  EXPECT_NEAR(Find("Ball").transform().position().z, 80 * 0.02f * 5, 1e-3f);  // triggers never push
}

// Which overlapping pairs report: only those where one side belongs to a rigidbody.
struct PairCase {
  const char* name;
  bool aTrigger, bTrigger;
  enum { kNoBody, kBodyOnA, kBodyAboveA } body;
  const char* expected;  // what A hears first, or "" for nothing
};

void PrintTo(const PairCase& c, std::ostream* os) {
  *os << c.name;
}

class PairRuleTest : public PhysicsTest, public ::testing::WithParamInterface<PairCase> {};

TEST_P(PairRuleTest, ReportsOnlyWithABody) {
  const PairCase c = GetParam();
  Build([c](Scene& scene) {
    GameObject& a = MakeBox(scene, "A", {0, 0, 0}, {1, 1, 1}, c.aTrigger);
    MakeBox(scene, "B", {0.5f, 0, 0}, {1, 1, 1}, c.bTrigger);
    if (c.body == PairCase::kBodyOnA) a.AddComponent<Rigidbody>().SetUseGravity(false);
    if (c.body == PairCase::kBodyAboveA) {
      GameObject& carrier = scene.CreateObject("Carrier");
      carrier.AddComponent<Rigidbody>().SetKinematic(true);
      carrier.AddComponent<ContactRecorder>();
      a.transform().SetParent(&carrier.transform());
    }
  });
  Steps(3);
  ContactRecorder& a = Recorder("A");
  ContactRecorder& b = Recorder("B");
  if (std::string(c.expected).empty()) {
    EXPECT_TRUE(a.heard.empty());
    EXPECT_TRUE(b.heard.empty());
    return;
  }
  ASSERT_FALSE(a.heard.empty());
  EXPECT_EQ(a.heard[0].what, c.expected);
  EXPECT_EQ(a.heard[0].otherName, "B");
  ASSERT_FALSE(b.heard.empty());
  EXPECT_EQ(b.heard[0].what, c.expected);
  EXPECT_EQ(b.heard[0].otherName, "A");
  if (c.body == PairCase::kBodyAboveA) {
    // The carrying body's object hears its child's contacts too.
    ContactRecorder& carrier = Recorder("Carrier");
    ASSERT_FALSE(carrier.heard.empty());
    EXPECT_EQ(carrier.heard[0].what, c.expected);
    EXPECT_EQ(carrier.heard[0].otherName, "B");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, PairRuleTest,
    ::testing::Values(PairCase{"StaticStatic", false, false, PairCase::kNoBody, ""},
                      PairCase{"StaticTrigger", false, true, PairCase::kNoBody, ""},
                      PairCase{"TriggerTrigger", true, true, PairCase::kNoBody, ""},
                      PairCase{"BodyStatic", false, false, PairCase::kBodyOnA, "CollisionEnter"},
                      PairCase{"BodyTrigger", false, true, PairCase::kBodyOnA, "TriggerEnter"},
                      PairCase{"TriggerOnBodyTrigger", true, true, PairCase::kBodyOnA, "TriggerEnter"},
                      PairCase{"ChildOfBodyStatic", false, false, PairCase::kBodyAboveA, "CollisionEnter"},
                      PairCase{"ChildOfBodyTrigger", true, true, PairCase::kBodyAboveA, "TriggerEnter"}),
    [](const ::testing::TestParamInfo<PairCase>& info) { return std::string(info.param.name); });

// Ways a pair ends other than moving apart: each gives one exit, after the first step that no longer
// sees the pair (a destroy happens at the end of its frame, after that frame's step).
struct EndCase {
  const char* name;
  void (*end)(GameObject& coin);
  bool deferred;
  bool colliderSurvives;
  bool objectSurvives;
  int coinHears;  // callbacks the coin's own behaviour hears afterwards (when it survives)
};

void PrintTo(const EndCase& c, std::ostream* os) {
  *os << c.name;
}

class PairEndTest : public PhysicsTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(PairEndTest, EndsWithOneExit) {
  const EndCase c = GetParam();
  Build([](Scene& scene) {
    MakeBox(scene, "Coin", {0, 0, 0}, {1, 1, 1}, true);
    MakeBall(scene, "Ball", {0, 0, 0}, 0.3f);
  });
  Steps(3);
  ContactRecorder& ball = Recorder("Ball");
  ASSERT_EQ(ball.Count("TriggerEnter"), 1);
  ASSERT_EQ(ball.Count("TriggerStay"), 2);
  ContactRecorder* coin = &Recorder("Coin");
  const std::size_t coinHeard = coin->heard.size();

  c.end(Find("Coin"));
  if (c.deferred) {
    Steps(1);
    EXPECT_EQ(ball.Count("TriggerExit"), 0);
  }
  Steps(1);
  const std::uint64_t ended = Time::fixedStepCount();
  Steps(3);
  ASSERT_EQ(ball.Count("TriggerExit"), 1);
  const HeardContact& exit = *ball.First("TriggerExit");
  EXPECT_EQ(exit.step, ended);
  EXPECT_EQ(exit.otherName, "Coin");
  EXPECT_EQ(exit.otherTag, "CoinTag");
  EXPECT_EQ(exit.otherColliderAlive, c.colliderSurvives);
  EXPECT_EQ(exit.otherObjectAlive, c.objectSurvives);
  EXPECT_EQ(ball.heard.back().what, "TriggerExit");  // nothing after it
  if (c.objectSurvives) {
    EXPECT_EQ(coin->heard.size() - coinHeard, static_cast<std::size_t>(c.coinHears));
    if (c.coinHears > 0) {
      EXPECT_EQ(coin->heard.back().what, "TriggerExit");
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Ends, PairEndTest,
    ::testing::Values(
        EndCase{"DisableCollider",
                [](GameObject& coin) { coin.GetComponent<BoxCollider>()->SetEnabled(false); }, false, true,
                true, 1},
        EndCase{"Deactivate", [](GameObject& coin) { coin.SetActive(false); }, false, true, true, 0},
        EndCase{"Destroy", [](GameObject& coin) { Destroy(coin); }, true, false, false, 0},
        EndCase{"DestroyCollider", [](GameObject& coin) { Destroy(coin.GetComponent<BoxCollider>()); }, true,
                false, true, 2}),
    [](const ::testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

// A collector that takes coins from inside the callback: the change applies before the next step.
class Collector : public ContactRecorder {
 public:
  void OnTriggerEnter(const Collision& c) override {
    ContactRecorder::OnTriggerEnter(c);
    c.gameObject->SetActive(false);
  }
};

TEST_F(ContactTest, ObjectDeactivatedInsideACallbackExitsAfterTheNextStep) {
  Build([](Scene& scene) {
    MakeBox(scene, "Coin", {0, 0, 0}, {1, 1, 1}, true);
    GameObject& ball = scene.CreateObject("Ball");
    ball.AddComponent<SphereCollider>().SetRadius(0.3f);
    ball.AddComponent<Rigidbody>().SetUseGravity(false);
    ball.AddComponent<Collector>();
  });
  Steps(4);
  auto& ball = *Find("Ball").GetComponent<Collector>();
  ASSERT_EQ(ball.heard.size(), 2u);
  EXPECT_EQ(ball.heard[0].what, "TriggerEnter");
  EXPECT_EQ(ball.heard[1].what, "TriggerExit");
  EXPECT_EQ(ball.heard[1].step, ball.heard[0].step + 1);
}

// A sleeping static moved through its transform is where it was put in the very next step.
TEST_F(ContactTest, MovedStaticIsSeenByTheNextStep) {
  Build([](Scene& scene) {
    MakeBox(scene, "Gate", {0, 0, 50}, {2, 2, 2}, true);
    MakeBox(scene, "Wall", {0, 0, -50}, {2, 2, 2});
    MakeBall(scene, "Ball", {0, 0, 0});
  });
  Steps(10);
  ContactRecorder& ball = Recorder("Ball");
  ASSERT_TRUE(ball.heard.empty());

  Find("Gate").transform().SetPosition({0, 0, 0.5f});
  Steps(1);
  ASSERT_EQ(ball.heard.size(), 1u);
  EXPECT_EQ(ball.heard[0].what, "TriggerEnter");

  Find("Gate").transform().SetPosition({0, 0, 50});
  Find("Wall").transform().SetPosition({0, 0, -0.9f});
  Steps(1);
  ASSERT_EQ(ball.heard.size(), 3u);
  EXPECT_EQ(ball.Count("TriggerExit"), 1);
  EXPECT_EQ(ball.Count("CollisionEnter"), 1);
  EXPECT_EQ(ball.heard[1].step, ball.heard[2].step);
}

// Moves its object by `step` in every fixed update, as a level scrolling past the runner does.
class Scroller : public Behaviour {
 public:
  Vec3 step{0.0f};
  void FixedUpdate() override { transform().SetPosition(transform().position() + step); }
};

// A trigger moved a little before every step (a coin scrolling past a resting runner) is met once
// on its way: it overlaps the ball from z = 1 down to z = -1, i.e. from step 40 to step 60.
TEST_F(ContactTest, TriggerMovedEveryStepIsMetOnceOnItsWay) {
  Build([](Scene& scene) {
    MakeBox(scene, "Coin", {0, 0, 5}, {1, 1, 1}, true).AddComponent<Scroller>().step = {0, 0, -0.1f};
    MakeBall(scene, "Ball", {0, 0, 0});
  });
  Steps(100);
  ContactRecorder& ball = Recorder("Ball");
  ASSERT_EQ(ball.Count("TriggerEnter"), 1);
  ASSERT_EQ(ball.Count("TriggerExit"), 1);
  const auto enter = static_cast<double>(ball.First("TriggerEnter")->step);
  const auto exit = static_cast<double>(ball.First("TriggerExit")->step);
  EXPECT_NEAR(enter, 40, 1.0);
  EXPECT_NEAR(exit, 61, 1.0);
  EXPECT_EQ(ball.Count("TriggerStay"), static_cast<int>(exit - enter) - 1);
  EXPECT_EQ(Find("Ball").transform().position(), Vec3(0.0f));
}

// A ball running along a long row of triggers meets every one of them, in order, though each is
// kept out of Bullet's world until the ball comes near.
TEST_F(ContactTest, BallMeetsEveryTriggerOfALongRow) {
  constexpr int kGates = 60;
  Build([](Scene& scene) {
    for (int i = 0; i < kGates; ++i) {
      MakeBox(scene, "Gate" + std::to_string(i), {0, 0, 2.0f + 1.5f * static_cast<float>(i)}, {2, 2, 0.5f},
              true);
    }
    MakeBall(scene, "Ball", {0, 0, 0}, 0.25f).GetComponent<Rigidbody>()->SetVelocity({0, 0, 10});
  });
  Steps(480);  // 96 m
  ContactRecorder& ball = Recorder("Ball");
  std::vector<std::string> entered;
  for (const HeardContact& h : ball.heard) {
    if (h.what == "TriggerEnter") entered.push_back(h.otherName);
  }
  ASSERT_EQ(entered.size(), static_cast<std::size_t>(kGates));
  for (int i = 0; i < kGates; ++i)
    EXPECT_EQ(entered[i], "Gate" + std::to_string(i));
  EXPECT_EQ(ball.Count("TriggerExit"), kGates);
}

// Colliders whose objects stand far from a resting ball but whose shapes reach it, through their
// centre, rotation, length or scale, each put there in one jump: entered in that very step.
struct ReachCase {
  const char* name;
  Vec3 position;
  Vec3 eulerDegrees;
  float scale;
  Vec3 centre;
  Vec3 size;
};

void PrintTo(const ReachCase& c, std::ostream* os) {
  *os << c.name;
}

class FarReachTest : public PhysicsTest, public ::testing::WithParamInterface<ReachCase> {};

TEST_P(FarReachTest, EnteredInTheStepItIsPutThere) {
  const ReachCase c = GetParam();
  Build([c](Scene& scene) {
    GameObject& gate = MakeBox(scene, "Gate", {0, 0, 100}, c.size, true);
    gate.transform().SetLocalScale(Vec3(c.scale));
    gate.GetComponent<BoxCollider>()->SetCenter(c.centre);
    MakeBall(scene, "Ball", {0, 0, 0});
  });
  Steps(3);
  ContactRecorder& ball = Recorder("Ball");
  ASSERT_TRUE(ball.heard.empty());

  Transform& gate = Find("Gate").transform();
  gate.SetPosition(c.position);
  gate.SetEulerAngles(c.eulerDegrees);
  Steps(1);
  ASSERT_EQ(ball.heard.size(), 1u);
  EXPECT_EQ(ball.heard[0].what, "TriggerEnter");
  EXPECT_EQ(ball.heard[0].step, Time::fixedStepCount());
}

INSTANTIATE_TEST_SUITE_P(
    Reach, FarReachTest,
    ::testing::Values(ReachCase{"Centre", {0, 0, 10}, {0, 0, 0}, 1, {0, 0, -10}, {1, 1, 1}},
                      ReachCase{"TurnedCentre", {0, 0, 10}, {0, 180, 0}, 1, {0, 0, 10}, {1, 1, 1}},
                      ReachCase{"TurnedLength", {6, 0, 0}, {0, 90, 0}, 1, {0, 0, 0}, {1, 1, 12}},
                      ReachCase{"Scale", {0, 0, 1.8f}, {0, 0, 0}, 3, {0, 0, 0}, {1, 1, 1}}),
    [](const ::testing::TestParamInfo<ReachCase>& info) { return std::string(info.param.name); });

// A body put next to a far static through its transform, dynamic or kinematic, touches it in that
// very step.
class BodyJumpTest : public PhysicsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(BodyJumpTest, TouchesAFarStaticInTheStepItIsPutThere) {
  const bool kinematic = GetParam();
  Build([kinematic](Scene& scene) {
    MakeBox(scene, "Wall", {0, 0, 50}, {2, 2, 2});
    MakeBall(scene, "Ball", {0, 0, 0}).GetComponent<Rigidbody>()->SetKinematic(kinematic);
  });
  Steps(3);
  ContactRecorder& wall = Recorder("Wall");
  ASSERT_TRUE(wall.heard.empty());

  Find("Ball").transform().SetPosition({0, 0, 48.6f});
  Steps(1);
  ASSERT_EQ(wall.heard.size(), 1u);
  EXPECT_EQ(wall.heard[0].what, "CollisionEnter");
  EXPECT_EQ(wall.heard[0].step, Time::fixedStepCount());
}

INSTANTIATE_TEST_SUITE_P(Bodies, BodyJumpTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "Kinematic" : "Dynamic");
                         });

// A fast ball and a wall scrolling towards it from far away (1 m closer per step) meet in the step
// in which they first overlap (the ball's front at 79.7 m, the wall's at 79 m).
TEST_F(ContactTest, FastBallMeetsAFarWallComingTowardsIt) {
  Build([](Scene& scene) {
    MakeBox(scene, "Wall", {0, 0, 100}, {4, 4, 2}).AddComponent<Scroller>().step = {0, 0, -0.2f};
    MakeBall(scene, "Ball", {0, 0, 0}).GetComponent<Rigidbody>()->SetVelocity({0, 0, 40});
  });
  Steps(101);
  ContactRecorder& ball = Recorder("Ball");
  ASSERT_GE(ball.Count("CollisionEnter"), 1);
  EXPECT_EQ(ball.First("CollisionEnter")->step, 100u);
  EXPECT_EQ(ball.First("CollisionEnter")->otherName, "Wall");
}

// The same scene and input give the same run: positions and every callback, in order.
TEST(PhysicsDeterminism, SameSceneSameRun) {
  auto run = [] {
    struct Result {
      std::vector<std::string> heard;
      std::vector<float> positions;
    } result;
    RuntimeFixture game(RuntimeFixture::Options{
        .buildList =
            {{"pile",
              [](Scene& scene) {
                MakeBox(scene, "Ground", {0, -1, 0}, {20, 1, 20});
                for (int i = 0; i < 8; ++i) {
                  GameObject& b = scene.CreateObject("Body" + std::to_string(i));
                  b.transform().SetPosition({0.3f * static_cast<float>(i % 3), 1.0f + 1.1f * i, 0.1f * i});
                  if (i % 2) {
                    b.AddComponent<BoxCollider>();
                  } else {
                    b.AddComponent<SphereCollider>();
                  }
                  b.AddComponent<Rigidbody>().SetMass(1.0f + i);
                  b.AddComponent<ContactRecorder>();
                }
                MakeBox(scene, "Zone", {0, 2, 0}, {3, 1, 3}, true);
              }}},
        .scene = "pile",
        .frameSeconds = 1.0 / 60.0});
    game.Step(3.0);
    for (const char* name : {"Ground", "Zone", "Body0", "Body3", "Body7"}) {
      for (const HeardContact& h : game.Find(name)->GetComponent<ContactRecorder>()->heard) {
        result.heard.push_back(std::string(name) + " " + h.what + " " + h.otherName + " " +
                               std::to_string(h.step));
      }
    }
    for (int i = 0; i < 8; ++i) {
      const Vec3 p = game.Find("Body" + std::to_string(i))->transform().position();
      result.positions.insert(result.positions.end(), {p.x, p.y, p.z});
    }
    return result;
  };
  const auto first = run();
  const auto second = run();
  EXPECT_GT(first.heard.size(), 20u);
  EXPECT_EQ(first.heard, second.heard);
  EXPECT_EQ(first.positions, second.positions);
}

}  // namespace
}  // namespace engine::testing
