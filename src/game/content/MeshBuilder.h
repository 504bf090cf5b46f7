#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Mesh.h"

namespace game {

/// A part's place inside a merged mesh: position in metres, Euler angles in degrees, scale.
engine::Mat4 Pose(engine::Vec3 position, engine::Vec3 eulerDegrees = engine::Vec3(0),
                  engine::Vec3 scale = engine::Vec3(1));

/// Builds low-poly meshes from primitive parts, each with its own colour and pose, merged into one
/// mesh (one draw call). Sizes are full extents in metres, centred on the part's origin unless
/// said otherwise. UVs run in metres along each face so that tiling textures keep their scale.
class MeshBuilder {
 public:
  using Vec3 = engine::Vec3;
  using Vec4 = engine::Vec4;
  using Mat4 = engine::Mat4;

  MeshBuilder& Box(Vec3 size, Vec4 color, const Mat4& pose = Mat4(1));
  /// A box with its edges cut at 45 degrees by `bevel` metres.
  MeshBuilder& BevelBox(Vec3 size, float bevel, Vec4 color, const Mat4& pose = Mat4(1));
  /// Upright (along y), `sides` faces around; capped at both ends.
  MeshBuilder& Cylinder(float radius, float height, int sides, Vec4 color, const Mat4& pose = Mat4(1));
  /// A cone or truncated cone along y: `bottomRadius` at -height/2, `topRadius` at +height/2.
  MeshBuilder& Cone(float bottomRadius, float topRadius, float height, int sides, Vec4 color,
                    const Mat4& pose = Mat4(1));
  /// A flat round face looking up (+y).
  MeshBuilder& Disc(float radius, int sides, Vec4 color, const Mat4& pose = Mat4(1));
  MeshBuilder& Sphere(float radius, int rings, int segments, Vec4 color, const Mat4& pose = Mat4(1));
  /// Along y; `height` is the whole length including both round ends.
  MeshBuilder& Capsule(float radius, float height, int sides, Vec4 color, const Mat4& pose = Mat4(1));
  /// A ramp: full height at -z falling to nothing at +z, `size` its bounding box.
  MeshBuilder& Wedge(Vec3 size, Vec4 color, const Mat4& pose = Mat4(1));
  /// A ring lying in the xz plane (a torus of square section), for handles and keys.
  MeshBuilder& Ring(float radius, float thickness, int sides, Vec4 color, const Mat4& pose = Mat4(1));
  /// Everything of another builder, placed with `pose`.
  MeshBuilder& Merge(const MeshBuilder& other, const Mat4& pose = Mat4(1));

  bool empty() const { return indices_.empty(); }
  /// The mesh, with `far` drawn in its place at a distance.
  engine::MeshRef Build(engine::FarMesh far = {}) const;

 private:
  /// Appends a flat polygon (a fan, corners in order with the outside facing the viewer).
  void Polygon(const Vec3* corners, int count, Vec4 color, const Mat4& pose);
  void Triangle(Vec3 a, Vec3 b, Vec3 c, Vec4 color, const Mat4& pose);
  std::uint32_t Add(Vec3 position, Vec3 normal, Vec4 color, engine::Vec2 uv, const Mat4& pose);

  std::vector<engine::Vertex> vertices_;
  std::vector<std::uint32_t> indices_;
};

}  // namespace game
