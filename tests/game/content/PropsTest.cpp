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

// The yard's long pieces are built to the length asked for, from their pivot on, not squeezed (a
// squeezed piece squeezes its painted sleepers and bricks too), and shared per length.
TEST(Props, LongPiecesComeInTheLengthAskedFor) {
  const std::pair<const char*, engine::MeshRef (*)(float)> pieces[] = {
      {"track bed", Props::TrackBed},
      {"rails", Props::Rails},
      {"side wall", Props::SideWall},
      {"ground", Props::Ground},
  };
  for (const auto& [name, piece] : pieces) {
    for (float length : {80.0f, 40.0f}) {
      const engine::Bounds& b = piece(length)->bounds();
      EXPECT_FLOAT_EQ(b.min.z, 0) << name << ", " << length;
      EXPECT_FLOAT_EQ(b.max.z, length) << name << ", " << length;
    }
    EXPECT_EQ(piece(40), piece(40)) << name;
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
