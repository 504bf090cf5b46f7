// The volumes that travel with the runner: what wakes as it enters them, what bursts, what is
// destroyed or hidden as it leaves them.
#include <gtest/gtest.h>

#include <string>

#include "YardScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "game/track/Chekdestroi.h"
#include "game/track/GoddCPUshow.h"
#include "game/track/Intheitem.h"
#include "game/track/goodCPU.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vec3;
using testing::MakeVolume;
using testing::YardScene;

// Objects sit here, well beyond the z of -100 where the volumes start, so nothing overlaps until a
// test moves a volume.
constexpr float kAt = 50;  // z of the objects the volume passes

/// A pickup-sized trigger with one hidden child, the way coins and power-ups are laid dormant.
GameObject& MakeDormant(engine::Scene& scene, const std::string& name, const std::string& tag, Vec3 at) {
  GameObject& o = scene.CreateObject(name);
  o.tag = tag;
  o.transform().SetPosition(at);
  o.AddComponent<engine::SphereCollider>().SetTrigger(true);
  // The order matters: the model becomes child 0 and the glow child 1. With two inactive children
  // a test can tell a volume that wakes only the first child from one that wakes them all.
  scene.CreateObject(name + " model", &o.transform()).SetActive(false);
  scene.CreateObject(name + " glow", &o.transform()).SetActive(false);
  return o;
}

// Builds the trigger with its component and parks it at z -100. The three burst effects are
// created inactive and wired into the component's fields here, since no scene file does it. Call
// it inside the yard's build callback.
goodCPU& MakeGoodCPU(engine::Scene& scene) {
  auto& volume = MakeVolume(scene, "goodCPU", {12, 8, 4}).AddComponent<goodCPU>();
  volume.transform().SetPosition({0, 0, -100});
  for (const char* name : {"bum", "bumleft", "bumright"}) {
    GameObject& effect = scene.CreateObject(name);
    // Find returns active objects only, so starting the effects inactive lets a test read a
    // non-null Find as "this burst was shown".
    effect.SetActive(false);
    (std::string(name) == "bum"       ? volume.bum
     : std::string(name) == "bumleft" ? volume.bumleft
                                      : volume.bumright) = &effect;
  }
  return volume;
}

/// Moves the volume named `volume` onto z, then steps a few physics steps.
void MoveVolume(YardScene& yard, const char* volume, float z) {
  // The position jumps rather than glides, so entering and leaving are noticed only in the frames
  // stepped afterwards. A jump from 50 to 80 clears an object at 50 easily, the volume being 4
  // deep, and x stays 0 because the 12-wide box covers the side lanes at -2.5 and 2.5.
  yard.Get(volume).transform().SetPosition({0, 0, z});
  yard.game.StepFrames(4);
}

TEST(ActivationVolume, ACoinWakesOnEntryAndBurstsInItsLaneButNotOnTheLaneEdges) {
  struct Case {
    float x;
    const char* burst;  // the effect shown, or null
  };
  // The edges themselves belong to no lane: exactly -0.1 or 0.1 shows no burst, -0.05 and 0 are
  // the middle, and 0.11 is already the right. A null burst still expects the coin to wake and
  // later to go.
  const Case cases[] = {{-2.5f, "bumleft"}, {-0.1f, nullptr},    {-0.05f, "bum"},   {0, "bum"},
                        {0.1f, nullptr},    {0.11f, "bumright"}, {2.5f, "bumright"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    YardScene yard([&](engine::Scene& scene) {
      MakeGoodCPU(scene);
      // The component starts disabled, so finding it enabled later proves that the volume switched
      // it on.
      MakeDormant(scene, "coin", "coin", {c.x, 0.5f, kAt}).AddComponent<Chekdestroi>().SetEnabled(false);
    });
    yard.PutRunner(kAt);
    MoveVolume(yard, "goodCPU", kAt);
    GameObject& coin = yard.Get("coin");
    EXPECT_TRUE(coin.GetComponent<Chekdestroi>()->enabled());
    EXPECT_TRUE(coin.transform().GetChild(0)->gameObject().activeSelf()) << "first child shown";
    EXPECT_FALSE(coin.transform().GetChild(1)->gameObject().activeSelf()) << "only the first";
    for (const char* effect : {"bum", "bumleft", "bumright"}) {
      // The null check must come first, because building a std::string from a null pointer is
      // undefined.
      const bool shown = c.burst && std::string(c.burst) == effect;
      GameObject* e = yard.game.Find(effect);
      EXPECT_EQ(e != nullptr, shown) << effect;
      if (shown && e) {
        EXPECT_EQ(e->transform().position(), coin.transform().position()) << effect;
      }
    }
    MoveVolume(yard, "goodCPU", kAt + 30);
    EXPECT_EQ(yard.game.Find("coin"), nullptr) << "destroyed on leaving";
  }
}

TEST(ActivationVolume, PowerUpsWakeOnEntryAndGoOnLeaving) {
  struct Case {
    const char* tag;
    bool handled;
  };
  // Seven tags are woken and later removed. The double coin and an untagged item must stay
  // disabled and survive, so the one flag drives both expectations. Each tag gets its own yard, as
  // a handled item is gone by the end.
  const Case cases[] = {{"bay", true},    {"baycao", true},  {"iteamgiay", true},
                        {"hopqua", true}, {"key", true},     {"namcham", true},
                        {"van", true},    {"x2coin", false}, {"Untagged", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    YardScene yard([&](engine::Scene& scene) {
      MakeGoodCPU(scene);
      MakeDormant(scene, "item", c.tag, {0, 0.7f, kAt}).AddComponent<Intheitem>().SetEnabled(false);
    });
    yard.PutRunner(kAt);
    MoveVolume(yard, "goodCPU", kAt);
    EXPECT_EQ(yard.Get("item").GetComponent<Intheitem>()->enabled(), c.handled);
    MoveVolume(yard, "goodCPU", kAt + 30);
    EXPECT_EQ(yard.game.Find("item") == nullptr, c.handled);
  }
}

TEST(ActivationVolume, APassedObstacleHidesItsTrackPieceExceptTheStartPiecesAndInTheFirst30Units) {
  struct Case {
    const char* root;
    const char* tag;
    float runnerZ;
    bool hidden;
  };
  // The rows change one condition at a time: six obstacle tags that hide an ordinary piece, four
  // root names that are spared, and a tag that does not count. The distance limit is strict, so
  // with the runner at 30 the piece stays and at 30.5 it is hidden.
  const Case cases[] = {
      {"piece", "die", 100, true},        {"piece", "ship", 100, true},    {"piece", "shipnotdie", 100, true},
      {"piece", "thanhchan", 100, true},  {"piece", "cau", 100, true},     {"piece", "taucat", 100, true},
      {"map4", "die", 100, false},        {"mainmap", "ship", 100, false}, {"maphd", "cau", 100, false},
      {"Hwo to Play", "die", 100, false}, {"piece", "die", 30, false},     {"piece", "die", 30.5f, true},
      {"piece", "wall", 100, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.root) + " " + c.tag + " " + std::to_string(c.runnerZ));
    YardScene yard([&](engine::Scene& scene) {
      MakeGoodCPU(scene);
      GameObject& root = scene.CreateObject(c.root);
      root.transform().SetPosition({0, 0, kAt});
      // The barrier hangs two levels below the root, so hiding its direct parent is not enough:
      // the root itself has to become inactive for Find to miss it.
      GameObject& group = scene.CreateObject("group", &root.transform());
      GameObject& barrier = scene.CreateObject("barrier", &group.transform());
      barrier.tag = c.tag;
      barrier.AddComponent<engine::BoxCollider>().SetSize({2, 2, 1});
    });
    // The limit is judged by the runner's z and not the obstacle's, which is 50 in every row.
    yard.PutRunner(c.runnerZ);
    MoveVolume(yard, "goodCPU", kAt);
    MoveVolume(yard, "goodCPU", kAt + 30);
    GameObject* root = yard.game.Find(c.root);
    EXPECT_EQ(root == nullptr, c.hidden) << "Find sees active objects only";
  }
}

TEST(ActivationVolume, AfterASaveMeDeclineTheVolumeNoLongerReacts) {
  YardScene yard([](engine::Scene& scene) {
    MakeGoodCPU(scene);
    MakeDormant(scene, "coin", "coin", {0, 0.5f, kAt}).AddComponent<Chekdestroi>().SetEnabled(false);
  });
  yard.PutRunner(kAt);
  yard.game.StepFrames(1);
  // Stops the test here if no volume has registered itself, since the next line dereferences it.
  ASSERT_TRUE(goodCPU::intance);
  // Switched off, the volume must ignore both events: the coin stays asleep with no burst on
  // entry, and it is still there after the volume has moved on to 80.
  goodCPU::intance->GetStartrotay(false);
  MoveVolume(yard, "goodCPU", kAt);
  EXPECT_FALSE(yard.Get("coin").GetComponent<Chekdestroi>()->enabled());
  EXPECT_EQ(yard.game.Find("bum"), nullptr);
  MoveVolume(yard, "goodCPU", kAt + 30);
  EXPECT_NE(yard.game.Find("coin"), nullptr);

  // The volume stands at 80 by now, so moving it back to 50 is a fresh entry rather than a
  // continued overlap.
  goodCPU::intance->GetStartrotay(true);
  MoveVolume(yard, "goodCPU", kAt);
  EXPECT_TRUE(yard.Get("coin").GetComponent<Chekdestroi>()->enabled()) << "switched on again it wakes coins";
}

TEST(ShowVolume, PowerUpsShowTheirModelsOnEntryAndGoOnLeavingDoubleCoinsExcepted) {
  struct Case {
    const char* tag;
    bool shown;
    bool destroyed;
  };
  // Being shown and being destroyed are separate rules: a double coin is shown but outlives the
  // volume, while a plain coin is left alone on both counts.
  const Case cases[] = {
      {"van", true, true}, {"baycao", true, true}, {"x2coin", true, false}, {"coin", false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    YardScene yard([&](engine::Scene& scene) {
      MakeVolume(scene, "show", {12, 8, 4}).AddComponent<GoddCPUshow>().transform().SetPosition({0, 0, -100});
      MakeDormant(scene, "item", c.tag, {0, 0.7f, kAt});
    });
    MoveVolume(yard, "show", kAt);
    // Unlike the coin's entry into the other volume, both children must follow the flag here. They
    // are read before the volume leaves, because Get throws once the item is destroyed.
    for (engine::Transform* child : yard.Get("item").transform().children())
      EXPECT_EQ(child->gameObject().activeSelf(), c.shown) << child->gameObject().name;
    MoveVolume(yard, "show", kAt + 30);
    EXPECT_EQ(yard.game.Find("item") == nullptr, c.destroyed);
  }
}

}  // namespace
}  // namespace game
