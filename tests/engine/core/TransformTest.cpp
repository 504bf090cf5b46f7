/*
 * Checks that a Transform keeps its local and world pose consistent through parenting, moves,
 * turns and child lookup. Each test makes its objects in the fixture's live scene, changes them
 * through setters and reads the result straight back, without stepping a frame. Vectors are
 * compared per component within 1e-4, as rotated values carry floating-point error.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "fixtures/RuntimeFixture.h"

namespace engine {
namespace {

void ExpectNear(Vec3 actual, Vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4);
  EXPECT_NEAR(actual.y, expected.y, 1e-4);
  EXPECT_NEAR(actual.z, expected.z, 1e-4);
}

struct TransformTest : ::testing::Test {
  testing::RuntimeFixture game{{.buildList = {{"test", [](Scene&) {}}}}};
  Transform& Make(const char* name, Transform* parent = nullptr) {
    return game.scene().CreateObject(name, parent).transform();
  }
};

TEST_F(TransformTest, ChildFollowsParentPositionRotationAndScale) {
  Transform& parent = Make("parent");
  Transform& child = Make("child", &parent);
  child.SetLocalPosition({0, 0, 1});
  parent.SetPosition({1, 2, 3});
  parent.SetEulerAngles({0, 90, 0});  // forward (+z) turns to +x
  parent.SetLocalScale(Vec3(2));
  // Scale, then rotation, then translation: local (0,0,1) doubles to (0,0,2), turns to (2,0,0) and
  // lands at (3,2,3).
  ExpectNear(child.position(), {3, 2, 3});
  ExpectNear(child.forward(), {1, 0, 0});
  ExpectNear(child.lossyScale(), Vec3(2));

  child.SetParent(nullptr, true);  // world pose kept
  ExpectNear(child.position(), {3, 2, 3});
  ExpectNear(child.localPosition(), {3, 2, 3});
}

TEST_F(TransformTest, TranslateInSelfAndWorldSpace) {
  Transform& t = Make("mover");
  t.SetEulerAngles({0, 90, 0});
  t.Translate({0, 0, 1});  // along its own forward, which is world +x
  ExpectNear(t.position(), {1, 0, 0});
  t.Translate({0, 0, 1}, Space::World);
  ExpectNear(t.position(), {1, 0, 1});
}

TEST_F(TransformTest, EulerDegreesRoundTripInZeroTo360) {
  const Vec3 cases[] = {{0, 0, 0}, {10, 20, 30}, {0, 270, 0}, {350, 5, 0}, {45, 180, 90}};
  for (Vec3 e : cases) {
    Transform& t = Make("e");
    t.SetEulerAngles(e);
    const Vec3 back = t.eulerAngles();
    // Rotations are compared through a second transform set from the angles read back; the
    // absolute dot product is used because q and -q are the same rotation.
    Transform& u = Make("u");
    u.SetEulerAngles(back);
    // The same rotation (angles may differ by an equivalent representation).
    EXPECT_NEAR(std::abs(glm::dot(t.rotation(), u.rotation())), 1.0f, 1e-5)
        << e.x << " " << e.y << " " << e.z;
    for (int i = 0; i < 3; ++i) {
      // The range is half open, so a full turn has to read as 0, not 360.
      EXPECT_GE(back[i], 0.0f);
      EXPECT_LT(back[i], 360.0f);
    }
  }
  Transform& y = Make("y");
  y.SetEulerAngles({0, -90, 0});
  EXPECT_NEAR(y.eulerAngles().y, 270, 1e-3);
}

TEST_F(TransformTest, LookAtRotateAndFindChildren) {
  Transform& t = Make("looker");
  t.LookAt({0, 0, -5});
  ExpectNear(t.forward(), {0, 0, -1});
  // Forward at -z is a yaw of 180; 90 more gives 270, whose forward is -x.
  t.Rotate({0, 90, 0});
  ExpectNear(t.forward(), {-1, 0, 0});

  Transform& a = Make("a", &t);
  Transform& b = Make("b", &a);
  EXPECT_EQ(t.Find("a"), &a);
  EXPECT_EQ(t.Find("a/b"), &b);
  EXPECT_EQ(t.Find("b"), nullptr);  // only direct children
  EXPECT_EQ(t.GetChild(0), &a);
  EXPECT_EQ(t.GetChild(1), nullptr);
  EXPECT_EQ(t.GetChild(-1), nullptr);
  EXPECT_TRUE(b.IsChildOf(t));
}

}  // namespace
}  // namespace engine
