#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Bounds.h"

namespace engine {

/// One corner of a triangle. `color` multiplies the material colour (merged meshes carry per-part
/// colours here); `uv` is in metres along the surface for tiling textures.
struct Vertex {
  Vec3 position{0};
  Vec3 normal{0, 1, 0};
  Vec4 color{1};
  Vec2 uv{0};
};

class Mesh;
using MeshRef = std::shared_ptr<const Mesh>;

/// A simpler version of a mesh, drawn in its place once the centre of a renderer's bounds lies more
/// than `distance` metres from the camera (it may have a far version of its own).
struct FarMesh {
  MeshRef mesh;
  float distance = 0;
};

/// Triangles in local space, shared by every renderer that shows them. Front faces wind so that
/// cross(b - a, c - a) points outwards. Immutable once handed to a renderer: build a new mesh to
/// change the shape.
class Mesh {
 public:
  Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices, FarMesh far = {});

  const std::vector<Vertex>& vertices() const { return vertices_; }
  const std::vector<std::uint32_t>& indices() const { return indices_; }
  const Bounds& bounds() const { return bounds_; }
  const FarMesh& far() const { return far_; }
  /// Process-unique, never reused: the GPU cache keys on it.
  std::uint64_t id() const { return id_; }

 private:
  std::vector<Vertex> vertices_;
  std::vector<std::uint32_t> indices_;
  Bounds bounds_;
  FarMesh far_;
  std::uint64_t id_;
};

}  // namespace engine
