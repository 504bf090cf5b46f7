/*
 * Takes over mesh data, keeps only whole triangles with indices in range, and measures the bounds.
 */
#include "engine/render/Mesh.h"

#include <atomic>

#include "engine/core/Log.h"

namespace engine {

namespace {
std::atomic<std::uint64_t> nextId{1};
}

Mesh::Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices, FarMesh far)
    : vertices_(std::move(vertices)), indices_(std::move(indices)), far_(std::move(far)), id_(nextId++) {
  // Drops a trailing partial triangle: 8 indices become 6.
  indices_.resize(indices_.size() - indices_.size() % 3);
  for (std::uint32_t index : indices_) {
    if (index >= vertices_.size()) {
      Log::Write("Mesh: an index points past the vertices; the mesh is drawn empty");
      // RenderList skips meshes without indices.
      indices_.clear();
      break;
    }
  }
  for (const Vertex& v : vertices_)
    bounds_.Encapsulate(v.position);
}

}  // namespace engine
