/*
 * Checks when objects and components die, how prefabs are copied into a scene and how lookups walk
 * the hierarchy. Destroy only schedules a death, which happens while a frame is stepped, so the
 * tests ask a Handle before and after stepping. Handles are used because they read as null once
 * the target is gone, where a plain pointer would dangle. Marker reports its own destruction
 * through a counter owned by the test.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "fixtures/RuntimeFixture.h"

namespace engine {
namespace {

// Adds to the counter it was given when destroyed. Without a counter it does nothing, so it also
// serves as a plain component to search for.
struct Marker : Behaviour {
  int* destroyed = nullptr;
  void OnDestroy() override {
    if (destroyed) ++*destroyed;
  }
};

testing::RuntimeFixture::Options Empty() {
  return {.buildList = {{"test", [](Scene&) {}}}};
}

TEST(Lifetime, DestroyWaitsForTheEndOfTheFrameAndHandlesReadNull) {
  testing::RuntimeFixture game(Empty());
  int destroyed = 0;
  GameObject& go = game.scene().CreateObject("doomed");
  GameObject& child = game.scene().CreateObject("child", &go.transform());
  // The marker sits on the child, so the count shows that destroying the parent takes its
  // descendants along, with exactly one OnDestroy call.
  child.AddComponent<Marker>().destroyed = &destroyed;
  Handle<GameObject> handle(go);
  Handle<Marker> marker(child.GetComponent<Marker>());

  Destroy(go);
  EXPECT_TRUE(handle) << "still alive until the frame ends";
  game.StepFrames(1);
  EXPECT_FALSE(handle);
  EXPECT_FALSE(marker);
  EXPECT_EQ(handle.get(), nullptr);
  EXPECT_EQ(destroyed, 1);
  Destroy(static_cast<Object*>(nullptr));  // nothing happens
}

// The delay runs on scaled time: 0.4 s is short of 0.5, and 0.4 + 0.15 = 0.55 is past it. At scale
// 0 a long step adds nothing, so the 0.1 s delay runs out only after the scale returns to 1.
TEST(Lifetime, DelayedDestroyUsesScaledTime) {
  testing::RuntimeFixture game(Empty());
  Handle<GameObject> handle(game.scene().CreateObject("later"));
  Destroy(*handle, 0.5f);
  game.Step(0.4);
  EXPECT_TRUE(handle);
  game.Step(0.15);
  EXPECT_FALSE(handle);

  Handle<GameObject> frozen(game.scene().CreateObject("frozen"));
  Destroy(*frozen, 0.1f);
  Time::SetTimeScale(0);
  game.Step(1);
  EXPECT_TRUE(frozen);
  Time::SetTimeScale(1);
  game.Step(0.15);
  EXPECT_FALSE(frozen);
}

TEST(Lifetime, DestroyingAComponentKeepsTheObject) {
  testing::RuntimeFixture game(Empty());
  int destroyed = 0;
  GameObject& go = game.scene().CreateObject("host");
  go.AddComponent<Marker>().destroyed = &destroyed;
  Destroy(go.GetComponent<Marker>());
  game.StepFrames(1);
  EXPECT_EQ(destroyed, 1);
  // The object outlives its component, so the reference go is still valid after the frame.
  EXPECT_EQ(go.GetComponent<Marker>(), nullptr);
  EXPECT_EQ(game.Find("host"), &go);
}

TEST(Lifetime, PrefabCopiesAtAPositionAndUnderAParent) {
  testing::RuntimeFixture game(Empty());
  // The build callback receives the new root and adds whatever the prefab's fields cannot express,
  // here a tag and a child.
  const Prefab coin{.name = "coin", .position = {0, 1, 0}, .scale = Vec3(2), .build = [](GameObject& root) {
                      root.tag = "coin";
                      root.scene().CreateObject("shine", &root.transform());
                    }};
  // With no placement given, the copy takes the position stored in the prefab.
  GameObject& free = Instantiate(coin);
  EXPECT_EQ(free.name, "coin");
  EXPECT_EQ(free.tag, "coin");
  EXPECT_EQ(free.transform().position(), Vec3(0, 1, 0));
  EXPECT_EQ(free.transform().localScale(), Vec3(2));
  EXPECT_NE(free.transform().Find("shine"), nullptr);

  GameObject& parent = game.scene().CreateObject("row");
  parent.transform().SetPosition({10, 0, 0});
  // The position passed in is in world space. With the parent at x = 10, a world x of 12 becomes a
  // local x of 2.
  GameObject& placed = Instantiate(coin, Vec3(12, 0, 5), Quat(1, 0, 0, 0), &parent.transform());
  EXPECT_EQ(placed.transform().parent(), &parent.transform());
  EXPECT_NEAR(placed.transform().position().x, 12, 1e-5);
  EXPECT_NEAR(placed.transform().localPosition().x, 2, 1e-5);
  EXPECT_NEAR(placed.transform().position().z, 5, 1e-5);
  // Only the two roots carry the tag; the build callback leaves the shine children untagged.
  EXPECT_EQ(game.scene().FindAllWithTag("coin").size(), 2u);
}

TEST(Lifetime, FindsByNameTagAndType) {
  testing::RuntimeFixture game(Empty());
  GameObject& a = game.scene().CreateObject("runner");
  a.tag = "Player";
  GameObject& b = game.scene().CreateObject("head", &a.transform());
  b.AddComponent<Marker>();
  EXPECT_EQ(GameObject::Find("runner"), &a);
  // A slash separates parent and child names, so this finds head beneath runner.
  EXPECT_EQ(GameObject::Find("runner/head"), &b);
  EXPECT_EQ(GameObject::Find("nobody"), nullptr);
  EXPECT_EQ(GameObject::FindWithTag("Player"), &a);
  EXPECT_EQ(game.FindComponent<Marker>(), b.GetComponent<Marker>());
  EXPECT_EQ(a.GetComponentInChildren<Marker>(), b.GetComponent<Marker>());
  // The upward search begins at the object itself, so it returns b's own transform and not the
  // parent's.
  EXPECT_EQ(b.GetComponentInParent<Transform>(), &b.transform());
}

}  // namespace
}  // namespace engine
