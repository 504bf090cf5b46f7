/*
 * Builds shapes with MeshBuilder and examines the finished vertices, indices and bounds without
 * drawing anything. One test runs a table of shapes through the same winding check, the other
 * merges two boxes and tells their vertices apart by colour.
 */
#include <gtest/gtest.h>

#include <functional>

#include "game/content/MeshBuilder.h"

namespace game {
namespace {

using engine::Vec3;
using engine::Vec4;

// Every triangle of a convex part must face away from the part's centre: a face wound the wrong
// way is culled by the renderer and leaves a hole.
TEST(MeshBuilder, EveryPrimitiveIsClosedAndFacesOutwards) {
  const Vec4 c(1);
  // Callbacks let shapes with different arguments share one loop, each on a fresh builder.
  const std::pair<const char*, std::function<void(MeshBuilder&)>> parts[] = {
      {"box",
       [&](MeshBuilder& b) {
         b.Box({1, 2, 3}, c);
       }},
      {"bevelled box",
       [&](MeshBuilder& b) {
         b.BevelBox({1, 2, 3}, 0.2f, c);
       }},
      {"cylinder", [&](MeshBuilder& b) { b.Cylinder(0.5f, 2, 9, c); }},
      {"cone", [&](MeshBuilder& b) { b.Cone(0.5f, 0, 1, 7, c); }},
      {"truncated cone", [&](MeshBuilder& b) { b.Cone(0.5f, 0.2f, 1, 7, c); }},
      {"sphere", [&](MeshBuilder& b) { b.Sphere(1, 5, 8, c); }},
      {"capsule", [&](MeshBuilder& b) { b.Capsule(0.3f, 2, 8, c); }},
      {"wedge",
       [&](MeshBuilder& b) {
         b.Wedge({1, 1, 2}, c);
       }},
      {"posed box",
       [&](MeshBuilder& b) {
         b.Box({1, 1, 1}, c, Pose({3, 1, 2}, {30, 45, 10}, {2, 1, 0.5f}));
       }},
  };
  for (const auto& [name, make] : parts) {
    MeshBuilder b;
    make(b);
    const engine::MeshRef mesh = b.Build();
    const auto& v = mesh->vertices();
    const auto& idx = mesh->indices();
    ASSERT_FALSE(idx.empty()) << name;
    const Vec3 centre = mesh->bounds().center();
    double area = 0;
    for (std::size_t i = 0; i < idx.size(); i += 3) {
      const Vec3 a = v[idx[i]].position, p = v[idx[i + 1]].position, q = v[idx[i + 2]].position;
      // The cross product points to the side from which the corners run anticlockwise, and its
      // length is twice the triangle's area.
      const Vec3 n = glm::cross(p - a, q - a);
      area += glm::length(n) * 0.5;
      // The triangle's middle minus the centre points outwards, so a negative product means
      // reversed winding. The small tolerance also admits triangles without area, whose normal is
      // zero.
      EXPECT_GT(glm::dot(n, (a + p + q) / 3.0f - centre), -1e-5f) << name << " triangle " << i / 3;
    }
    EXPECT_GT(area, 0) << name;
  }
}

TEST(MeshBuilder, MergingKeepsEachPartsColourAndPlace) {
  MeshBuilder part;
  part.Box({1, 1, 1}, Vec4(1, 0, 0, 1));
  MeshBuilder whole;
  whole.Box({1, 1, 1}, Vec4(0, 0, 1, 1)).Merge(part, Pose({5, 0, 0}));
  const engine::MeshRef mesh = whole.Build();
  // The unit box reaches 0.5 either side of its pivot, so the one moved by 5 spans 4.5 to 5.5.
  EXPECT_FLOAT_EQ(mesh->bounds().max.x, 5.5f);
  EXPECT_FLOAT_EQ(mesh->bounds().min.x, -0.5f);
  int red = 0;
  for (const auto& vertex : mesh->vertices()) {
    if (vertex.color == Vec4(1, 0, 0, 1)) {
      ++red;
      EXPECT_GT(vertex.position.x, 4.4f);
    }
  }
  // Six faces with four corners each: faces share no vertices.
  EXPECT_EQ(red, 24);
}

}  // namespace
}  // namespace game
