#include <gtest/gtest.h>

#include "PhysicsTestScene.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"

namespace engine::testing {
namespace {

using BodyTest = PhysicsTest;

// Bullet's integrator is semi-implicit Euler: after n steps of dt from rest, v = n·g·dt and the
// distance fallen is g·dt²·n(n+1)/2.
float FallenAfter(int steps, float g) {
  const float dt = Time::kFixedDeltaTime;
  return g * dt * dt * static_cast<float>(steps * (steps + 1)) / 2.0f;
}

TEST_F(BodyTest, GravityIsPerBodyAndSurvivesWorldChanges) {
  Build([](Scene& scene) {
    MakeBall(scene, "Falls", {0, 100, 0}).GetComponent<Rigidbody>()->SetUseGravity(true);
    MakeBall(scene, "Floats", {5, 100, 0});
    GameObject& kinematic = MakeBall(scene, "Kinematic", {10, 100, 0});
    kinematic.GetComponent<Rigidbody>()->SetUseGravity(true);
    kinematic.GetComponent<Rigidbody>()->SetKinematic(true);
  });
  EXPECT_EQ(Physics::gravity(), Vec3(0, -9.81f, 0));
  auto& falls = *Find("Falls").GetComponent<Rigidbody>();
  auto& floats = *Find("Floats").GetComponent<Rigidbody>();
  auto& kinematic = *Find("Kinematic").GetComponent<Rigidbody>();

  Physics::SetGravity({0, -2, 0});
  Steps(50);
  EXPECT_NEAR(falls.velocity().y, -2.0f, 1e-3f);
  EXPECT_NEAR(Find("Falls").transform().position().y, 100 - FallenAfter(50, 2), 1e-3f);
  EXPECT_EQ(floats.velocity(), Vec3(0.0f));
  EXPECT_EQ(Find("Floats").transform().position().y, 100.0f);
  EXPECT_EQ(Find("Kinematic").transform().position().y, 100.0f);

  // Switching per body, then changing the world's gravity again: the switches hold.
  floats.SetUseGravity(true);
  falls.SetUseGravity(false);
  Physics::SetGravity({0, -4, 0});
  Steps(25);
  EXPECT_NEAR(falls.velocity().y, -2.0f, 1e-3f);  // keeps its speed, no longer accelerated
  EXPECT_NEAR(floats.velocity().y, -4.0f * 0.5f, 1e-3f);
  EXPECT_NEAR(Find("Floats").transform().position().y, 100 - FallenAfter(25, 4), 1e-3f);
  EXPECT_EQ(Find("Kinematic").transform().position().y, 100.0f);
  EXPECT_EQ(kinematic.velocity(), Vec3(0.0f));
}

TEST_F(BodyTest, WorldGravityStartsAtDefaultInEachRuntime) {
  Build([](Scene&) {});
  Physics::SetGravity({0, 3, 0});
  Build([](Scene&) {});
  EXPECT_EQ(Physics::gravity(), Vec3(0, -9.81f, 0));
}

// A kinematic box moved into a floating ball pushes it along; the ball cannot push back.
TEST_F(BodyTest, KinematicBodyPushesDynamicOne) {
  Build([](Scene& scene) {
    MakeBall(scene, "Ball", {0, 0, 2});
    GameObject& pusher = MakeBox(scene, "Pusher", {0, 0, 0}, {1, 1, 1});
    pusher.AddComponent<Rigidbody>().SetKinematic(true);
  });
  auto& pusher = *Find("Pusher").GetComponent<Rigidbody>();
  for (int i = 1; i <= 50; ++i) {
    pusher.MovePosition({0, 0, 0.05f * static_cast<float>(i)});  // 2.5 m/s
    Steps(1);
  }
  EXPECT_NEAR(Find("Pusher").transform().position().z, 2.5f, 1e-5f);
  EXPECT_GT(Find("Ball").transform().position().z, 2.5f + 0.5f + 0.4f);
  EXPECT_GT(Find("Ball").GetComponent<Rigidbody>()->velocity().z, 1.0f);
  EXPECT_EQ(Recorder("Ball").Count("CollisionEnter"), 1);
}

// Switching a body between kinematic and dynamic applies from the next step: held still while
// kinematic (its velocity dropped), falling from rest once dynamic again.
TEST_F(BodyTest, KinematicSwitchAppliesFromTheNextStep) {
  Build([](Scene& scene) {
    MakeBall(scene, "Ball", {0, 100, 0}).GetComponent<Rigidbody>()->SetUseGravity(true);
  });
  auto& body = *Find("Ball").GetComponent<Rigidbody>();
  const Transform& ball = Find("Ball").transform();
  Steps(10);
  const float held = 100 - FallenAfter(10, 9.81f);
  EXPECT_NEAR(ball.position().y, held, 1e-3f);

  body.SetKinematic(true);
  Steps(10);
  EXPECT_NEAR(ball.position().y, held, 1e-5f);
  EXPECT_EQ(body.velocity(), Vec3(0.0f));

  body.SetKinematic(false);
  Steps(10);
  EXPECT_NEAR(ball.position().y, held - FallenAfter(10, 9.81f), 1e-3f);
}

// A body collides through each of its colliders, also one off its centre, and through what is
// left when one is taken away.
TEST_F(BodyTest, BodyCollidesThroughEachOfItsColliders) {
  Build([](Scene& scene) {
    MakeBox(scene, "Ground", {0, 0, 0}, {20, 1, 20});  // top at y = 0.5
    GameObject& ball = MakeBall(scene, "Ball", {0, 4, 0});
    ball.GetComponent<Rigidbody>()->SetUseGravity(true);
    ball.GetComponent<Rigidbody>()->SetFreezeRotation(true);
    ball.AddComponent<BoxCollider>().SetCenter({0, -1, 0});  // a 1 m foot below the ball
  });
  const Transform& ball = Find("Ball").transform();
  Steps(100);
  EXPECT_NEAR(ball.position().y, 0.5f + 1.5f, 0.02f);  // standing on the foot

  Find("Ball").GetComponent<BoxCollider>()->SetEnabled(false);
  Steps(100);
  EXPECT_NEAR(ball.position().y, 0.5f + 0.5f, 0.02f);  // on the ball itself

  Find("Ball").transform().SetPosition({0, 5, 0});
  Find("Ball").GetComponent<SphereCollider>()->SetCenter({0, -2, 0});
  Steps(150);
  EXPECT_NEAR(ball.position().y, 0.5f + 0.5f + 2.0f, 0.02f);
  EXPECT_GT(Recorder("Ground").Count("CollisionEnter"), 0);
}

// Two capsules standing on the ground are set sliding; friction at the feet tips over the one whose
// rotation is free, never the frozen one.
TEST_F(BodyTest, FrozenRotationNeverTurns) {
  Build([](Scene& scene) {
    MakeBox(scene, "Ground", {0, 0, 0}, {40, 1, 40});
    for (const bool frozen : {true, false}) {
      GameObject& go = scene.CreateObject(frozen ? "Frozen" : "Free");
      go.transform().SetPosition({frozen ? -3.0f : 3.0f, 1.5f, 0});
      auto& capsule = go.AddComponent<CapsuleCollider>();
      capsule.SetHeight(2.0f);
      capsule.SetRadius(0.3f);
      go.AddComponent<Rigidbody>().SetFreezeRotation(frozen);
    }
  });
  for (const char* name : {"Frozen", "Free"}) {
    Find(name).GetComponent<Rigidbody>()->AddForce({0, 0, 3}, ForceMode::VelocityChange);
  }
  Steps(100);
  EXPECT_NEAR(glm::dot(Find("Frozen").transform().up(), kUp), 1.0f, 1e-5f);
  EXPECT_LT(glm::dot(Find("Free").transform().up(), kUp), 0.9f);
}

TEST_F(BodyTest, ForceModesChangeVelocityByTheirRules) {
  const ForceMode modes[] = {ForceMode::Force, ForceMode::Acceleration, ForceMode::Impulse,
                             ForceMode::VelocityChange};
  const char* names[] = {"Force", "Acceleration", "Impulse", "VelocityChange"};
  Build([&names](Scene& scene) {
    for (int i = 0; i < 4; ++i)
      MakeBall(scene, names[i], {5.0f * static_cast<float>(i), 0, 0});
  });
  for (int i = 0; i < 4; ++i) {
    auto& body = *Find(names[i]).GetComponent<Rigidbody>();
    body.SetMass(2.0f);
    body.AddForce({0, 0, 10}, modes[i]);
  }
  Steps(1);
  const float dt = Time::kFixedDeltaTime;
  const float expected[] = {10 / 2.0f * dt, 10 * dt, 10 / 2.0f, 10};  // F/m·dt, a·dt, J/m, Δv
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(Find(names[i]).GetComponent<Rigidbody>()->velocity().z, expected[i], 1e-5f) << names[i];
  }
  Steps(1);  // forces last one step, the rest were changes at once
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(Find(names[i]).GetComponent<Rigidbody>()->velocity().z, expected[i], 1e-5f) << names[i];
  }
}

// Moves its object in FixedUpdate without reading the pose first.
class Teleporter : public Behaviour {
 public:
  std::uint64_t atStep = 10;
  void FixedUpdate() override {
    if (Time::fixedStepCount() == atStep) transform().SetPosition({0, 50, 0});
  }
};

TEST_F(BodyTest, BodyMovedByItsTransformIsPlacedThereKeepingItsVelocity) {
  Build([](Scene& scene) {
    MakeBall(scene, "Ball", {0, 0, 0}).GetComponent<Rigidbody>()->SetUseGravity(true);
  });
  Find("Ball").AddComponent<Teleporter>();
  Steps(11);
  EXPECT_NEAR(Find("Ball").transform().position().y,
              50 - 11 * 9.81f * Time::kFixedDeltaTime * Time::kFixedDeltaTime, 1e-3f);
  EXPECT_NEAR(Find("Ball").GetComponent<Rigidbody>()->velocity().y, -11 * 9.81f * Time::kFixedDeltaTime,
              1e-3f);
}

// A body's own parts never meet: its trigger, its shape and a collider on a child object.
TEST_F(BodyTest, PartsOfOneBodyNeverPair) {
  Build([](Scene& scene) {
    GameObject& ball = MakeBall(scene, "Ball", {0, 0, 0});
    auto& zone = ball.AddComponent<BoxCollider>();
    zone.SetTrigger(true);
    zone.SetSize({3, 3, 3});
    GameObject& part = MakeBox(scene, "Part", {0, 0.5f, 0}, {1, 1, 1});
    part.transform().SetParent(&ball.transform());
  });
  Steps(10);
  EXPECT_TRUE(Recorder("Ball").heard.empty());
  EXPECT_TRUE(Recorder("Part").heard.empty());
  EXPECT_EQ(Find("Ball").transform().position(), Vec3(0.0f));
}

// Odd values from the game: logged, and something sane is used instead.
TEST_F(BodyTest, BadValuesAreLoggedAndMadeSane) {
  Build([](Scene& scene) {
    GameObject& ground = MakeBox(scene, "Ground", {0, 0, 0}, {1, 1, 1});
    ground.GetComponent<BoxCollider>()->SetSize({-10, -1, -10});  // as if positive
    GameObject& ball = scene.CreateObject("Ball");
    ball.transform().SetPosition({0, 2, 0});
    ball.AddComponent<SphereCollider>().SetRadius(-0.5f);
    auto& body = ball.AddComponent<Rigidbody>();
    body.SetMass(0);  // a tiny mass, still a falling body
    body.SetVelocity({NAN, 0, 0});
  });
  auto& body = *Find("Ball").GetComponent<Rigidbody>();
  EXPECT_EQ(body.mass(), Rigidbody::kMinMass);
  EXPECT_EQ(Find("Ball").GetComponent<SphereCollider>()->radius(), 0.5f);
  EXPECT_TRUE(game().LogContains("negative size x"));
  EXPECT_TRUE(game().LogContains("mass 0"));
  EXPECT_TRUE(game().LogContains("velocity is not finite"));
  Steps(100);
  EXPECT_NEAR(Find("Ball").transform().position().y, 0.5f + 0.5f, 0.02f);  // rests on the 1 m thick ground
  Physics::SetGravity({0, NAN, 0});
  EXPECT_EQ(Physics::gravity(), Vec3(0, -9.81f, 0));
}

// Scaling an object scales its colliders, also while it is in the world.
TEST_F(BodyTest, ScaledObjectsScaleTheirColliders) {
  Build([](Scene& scene) {
    GameObject& ground = MakeBox(scene, "Ground", {0, 0, 0}, {1, 1, 1});
    ground.transform().SetLocalScale({20, 2, 20});  // top at y = 1
    MakeBall(scene, "Ball", {0, 3, 0}).GetComponent<Rigidbody>()->SetUseGravity(true);
  });
  Steps(100);
  EXPECT_NEAR(Find("Ball").transform().position().y, 1.0f + 0.5f, 0.02f);
  Find("Ball").transform().SetLocalScale({2, 2, 2});
  Steps(50);
  EXPECT_NEAR(Find("Ball").transform().position().y, 1.0f + 1.0f, 0.02f);
}

}  // namespace
}  // namespace engine::testing
