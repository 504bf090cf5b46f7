// Obstacles and triggers that act when something reaches them: clearing, bursting apart, the
// missile, the throw-up trigger, and the thrown object of a monster level.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "YardScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/content/MeshBuilder.h"
#include "game/content/MeshExplosion.h"
#include "game/runner/Playermuving.h"
#include "game/track/ClearObstacles.h"
#include "game/track/ExplosionTrigger.h"
#include "game/track/Missile.h"
#include "game/track/OffHardles.h"
#include "game/track/Onhaveitemgiay.h"
#include "game/track/ThowObject.h"
#include "game/ui/Soundmanager.h"
#include "game/ui/StoredKeys.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vec3;
using testing::YardScene;

/// A floating ball with the given tag, sent along +z at 10 units per second.
GameObject& MakeBall(engine::Scene& scene, const std::string& name, const std::string& tag, Vec3 at) {
  GameObject& ball = scene.CreateObject(name);
  ball.tag = tag;
  ball.transform().SetPosition(at);
  // The radius decides when a hit begins: against a wall at z 3, whose near face is at 2.5, a ball
  // that starts at z 0 touches once its centre is at 2.1, after about 0.21 s.
  ball.AddComponent<engine::SphereCollider>().SetRadius(0.4f);
  auto& body = ball.AddComponent<engine::Rigidbody>();
  // With gravity on, the ball would drop on its way instead of keeping the height it was given.
  body.SetUseGravity(false);
  body.SetVelocity({0, 0, 10});
  return ball;
}

// Puts a box 4 wide, 4 high and 1 deep around x 0, y 0 and the given z, so a ball sent along the z
// axis can't miss it. With `trigger` true the ball passes through and only the trigger callbacks
// run; with false the wall is solid and the hit is a collision.
GameObject& MakeWall(engine::Scene& scene, const std::string& name, float z, bool trigger) {
  GameObject& wall = scene.CreateObject(name);
  wall.transform().SetPosition({0, 0, z});
  auto& box = wall.AddComponent<engine::BoxCollider>();
  box.SetSize({4, 4, 1});
  box.SetTrigger(trigger);
  return wall;
}

// Both triggers stand at the same place, so one ball enters the two of them in a single pass. They
// act on different objects: ClearObstacles hides the ball that came in, while OffHardles hides its
// own object.
TEST(ClearingTriggers, HideWhatEntersThemExceptTheTagsTheyLetPass) {
  struct Case {
    const char* tag;
    bool clearedByClearObstacles;
    bool offHardlesGoes;
  };
  // The two answers are independent, so a tag can have either, both or neither: "die" loses the
  // ball but keeps the hardle, "monster" does the reverse, "coin" loses both and "Player" leaves
  // both standing.
  const Case cases[] = {{"die", true, false},       {"ship", true, true},      {"Player", false, false},
                        {"monster", false, true},   {"endpoint", false, true}, {"finalposition", false, true},
                        {"Untagged", false, false}, {"dowleft", true, false},  {"coin", true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    YardScene yard([&](engine::Scene& scene) {
      MakeWall(scene, "clearer", 3, true).AddComponent<ClearObstacles>();
      MakeWall(scene, "hardle", 3, true).AddComponent<OffHardles>();
      MakeBall(scene, "ball", c.tag, {0, 0, 0});
    });
    // Both references are taken before the step, while the two objects are still shown, so that
    // their active flags can be read after one of them is hidden.
    GameObject& ball = yard.Get("ball");
    GameObject& hardle = yard.Get("hardle");
    // Half a second carries the ball 5 units, well beyond the far face of the triggers at z 3.5.
    yard.game.Step(0.5);
    EXPECT_EQ(!ball.activeSelf(), c.clearedByClearObstacles);
    EXPECT_EQ(yard.game.LogContains("ball destroy"), c.clearedByClearObstacles);
    EXPECT_EQ(!hardle.activeSelf(), c.offHardlesGoes);
    // This line is logged for every tag, including those that leave the hardle standing. It proves
    // that the ball did enter, so a "stays" result can't come from a miss.
    EXPECT_TRUE(yard.game.LogContains(std::string("off hardles") + c.tag));
  }
}

// The collider and ExplosionTrigger sit on the barrier, while the mesh and MeshExplosion sit on
// its child "model". The hit therefore has to be passed from the parent down to the child that is
// cut up.
void MakeBurstingBarrier(engine::Scene& scene) {
  testing::MakeSoundmanager(scene);
  GameObject& barrier = MakeWall(scene, "barrier", 3, false);
  barrier.AddComponent<ExplosionTrigger>();
  GameObject& model = scene.CreateObject("model", &barrier.transform());
  auto material = std::make_shared<engine::Material>();
  model.AddComponent<engine::MeshRenderer>(MeshBuilder().Box({4, 4, 1}, {1, 0, 0, 1}).Build(), material);
  model.AddComponent<MeshExplosion>();
  MakeBall(scene, "hitter", "Player", {0, 0, 0});
}

TEST(ExplosionTrigger, ARunnerHitBreaksTheModelApartHidesTheObstacleAndSoundsWithSoundOn) {
  for (const int setting : {1, 0}) {
    SCOPED_TRACE(setting);
    YardScene yard(MakeBurstingBarrier,
                   [&](engine::SettingsStore& s) { s.SetInt(storedkey::setting, setting); });
    GameObject& barrier = yard.Get("barrier");
    // Stepping stops at the first moment the barrier is hidden, so the pieces are counted right
    // after the burst, before they have had time to vanish.
    ASSERT_TRUE(yard.game.StepUntil([&] { return !barrier.activeSelf(); }, 1.0));
    // Counts afresh on each call, from the renderers alive at that moment, so the same lambda
    // serves for the burst and for the clean-up.
    const auto pieces = [&] {
      int n = 0;
      for (const engine::MeshRenderer* r : engine::MeshRenderer::live())
        n += r->gameObject().name == "model piece" ? 1 : 0;
      return n;
    };
    EXPECT_GE(pieces(), 4) << "the box is cut into pieces";
    EXPECT_EQ(yard.Heard("destroy"), setting == 1 ? 1 : 0);
    // This reference is only good while the pieces exist. It is used for the 0.3 s flight and not
    // after the 1.2 s step, by which time they are gone.
    GameObject& piece = yard.Get("model piece");
    const Vec3 start = piece.transform().position();
    yard.game.Step(0.3);
    EXPECT_GT(glm::distance(piece.transform().position(), start), 1) << "pieces fly";
    yard.game.Step(1.2);
    EXPECT_EQ(pieces(), 0) << "and are gone";
  }
}

TEST(Missile, ARunnerHitBlastsAndHidesTheMissile) {
  YardScene yard([](engine::Scene& scene) {
    GameObject& missile = MakeWall(scene, "missile", 3, false);
    GameObject& body = scene.CreateObject("body", &missile.transform());
    auto& m = missile.AddComponent<Missile>();
    m.mainMissile = &body;
    // The prefab builds nothing, but its instance still carries the name "blast", which is all the
    // test needs to see that the effect was spawned.
    m.blastParticles = engine::Prefab{.name = "blast", .build = [](GameObject&) {}};
    MakeBall(scene, "hitter", "Player", {0, 0, 0});
  });
  ASSERT_TRUE(yard.game.StepUntil([&] { return yard.game.Find("blast") != nullptr; }, 1.0));
  // Only the object set as mainMissile goes; the parent that holds the Missile component is still
  // found.
  EXPECT_EQ(yard.game.Find("missile/body"), nullptr);
  EXPECT_NE(yard.game.Find("missile"), nullptr);
}

TEST(Onhaveitemgiay, ThrowsTheRunnerUpForAnythingButCoinsAndItsOwnTagDuringARun) {
  struct Case {
    const char* tag;
    bool playing;
    bool throws;
  };
  // The first row is the one that throws. Each of the others changes one thing that must prevent
  // it: a coin, a ball with the trigger's own tag, or no run being played.
  const Case cases[] = {
      {"Player", true, true}, {"coin", true, false}, {"spring", true, false}, {"Player", false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.tag) + " " + std::to_string(c.playing));
    YardScene yard([&](engine::Scene& scene) {
      GameObject& spring = MakeWall(scene, "spring", 3, true);
      spring.tag = "spring";
      spring.AddComponent<Onhaveitemgiay>();
      MakeBall(scene, "ball", c.tag, {0, 0, 0});
    });
    // isplay is static and shared by all yards, so it is set for each case, after the yard is
    // built and before the ball arrives.
    Playermuving::isplay = c.playing;
    yard.game.Step(0.5);
    EXPECT_EQ(yard.runner().rb->velocity() == Vec3(0, 5, 0), c.throws);
    // Gravity is global too. The first case leaves it at -15 and the later ones require another
    // value, so it must not carry over from one yard to the next.
    EXPECT_EQ(engine::Physics::gravity() == Vec3(0, -15, 0), c.throws);
  }
}

TEST(ThowObject, FliesAlongZToTheMonsterAndTakesItAlongHalfASecondAfterTheHit) {
  YardScene yard([](engine::Scene& scene) {
    // The monster's box reaches from -2 to 2 in x and y, with its near face at z 9.5. An object
    // thrown from (1, 2, 0) therefore meets its top edge by moving along z alone.
    GameObject& monster = MakeWall(scene, "monster", 10, false);
    monster.tag = "monster";
    GameObject& thrown = scene.CreateObject("thrown");
    thrown.transform().SetPosition({1, 2, 0});
    thrown.AddComponent<engine::SphereCollider>().SetTrigger(true);
    thrown.AddComponent<engine::Rigidbody>().SetKinematic(true);
    thrown.AddComponent<ThowObject>().blastParticle =
        engine::Prefab{.name = "blast", .build = [](GameObject&) {}};
  });
  GameObject& thrown = yard.Get("thrown");
  yard.game.StepFrames(3);  // 0.05 s: two physics steps
  // The flight advances by kStep per physics step, not per frame: three frames have passed here,
  // but only two steps of movement are expected.
  EXPECT_NEAR(thrown.transform().position().z, 2 * ThowObject::kStep, 1e-4f);
  EXPECT_EQ(thrown.transform().position().x, 1) << "only along z";
  ASSERT_TRUE(yard.game.StepUntil([&] { return yard.game.Find("blast") != nullptr; }, 2.0));
  // The two waits bracket the delay: 0.4 s after the blast the monster is still there, and at 0.6
  // s both it and the thrown object are gone.
  yard.game.Step(0.4);
  EXPECT_NE(yard.game.Find("monster"), nullptr);
  yard.game.Step(0.2);
  EXPECT_EQ(yard.game.Find("monster"), nullptr);
  EXPECT_EQ(yard.game.Find("thrown"), nullptr);
  // The thrown object stays in contact with the monster until both go, so a hit handled more than
  // once would leave more than one blast among the scene's roots.
  int blasts = 0;
  for (GameObject* root : yard.game.scene().roots())
    blasts += root->name == "blast" ? 1 : 0;
  EXPECT_EQ(blasts, 1) << "one hit, however long the contact";
}

TEST(ThowObject, WithoutAMonsterItSaysSoAndStaysPut) {
  YardScene yard([](engine::Scene& scene) { scene.CreateObject("thrown").AddComponent<ThowObject>(); });
  yard.game.Step(0.2);
  EXPECT_TRUE(yard.game.LogContains("no monster"));
  EXPECT_EQ(yard.Get("thrown").transform().position(), Vec3(0.0f));
}

}  // namespace
}  // namespace game
