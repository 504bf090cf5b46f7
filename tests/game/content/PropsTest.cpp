#include <gtest/gtest.h>

#include "game/content/Props.h"

namespace game {
namespace {

// A far version stands in for its mesh at a distance: it must be cheaper and fill the same space,
// or the prop would jump or change size as it comes nearer.
TEST(Props, FarVersionsAreCheaperAndFillTheSameSpace) {
  const std::pair<const char*, engine::MeshRef> props[] = {
      {"coin", Props::Coin()},
      {"tree", Props::Tree()},
      {"power pole", Props::PowerPole()},
      {"train", Props::Train()},
  };
  for (const auto& [name, mesh] : props) {
    const engine::FarMesh& far = mesh->far();
    ASSERT_TRUE(far.mesh) << name;
    EXPECT_GT(far.distance, 20) << name;
    EXPECT_LT(far.mesh->indices().size() * 2, mesh->indices().size()) << name << ": under half the triangles";
    const engine::Bounds& near = mesh->bounds();
    const engine::Bounds& distant = far.mesh->bounds();
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_NEAR(distant.min[axis], near.min[axis], 0.35f) << name << ", axis " << axis;
      EXPECT_NEAR(distant.max[axis], near.max[axis], 0.35f) << name << ", axis " << axis;
    }
  }
}

// Every building of one height is the same mesh, so that they are drawn together.
TEST(Props, BuildingsOfOneHeightShareTheirMesh) {
  EXPECT_EQ(Props::Building(3), Props::Building(3));
  EXPECT_NE(Props::Building(3), Props::Building(4));
  EXPECT_EQ(Props::Building(40), Props::Building(12)) << "heights are clamped";
}

}  // namespace
}  // namespace game
