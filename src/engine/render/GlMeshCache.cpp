/*
 * Uploads a mesh to GL buffers the first time it is bound and reuses them by mesh id afterwards.
 * Entries hold the mesh weakly, so the cache does not keep it alive, and Sweep frees the buffers
 * once it has expired. A known id is not uploaded again, so changes to a mesh after its first Bind
 * do not reach the GPU. The GL context must be current in each call, the destructor included.
 */
#include "engine/render/GlMeshCache.h"

#include <cstddef>

namespace engine {

GlMeshCache::~GlMeshCache() {
  for (auto& [id, entry] : entries_)
    Free(entry.gpu);
}

void GlMeshCache::Free(Gpu& gpu) {
  glDeleteVertexArrays(1, &gpu.vao);
  glDeleteBuffers(1, &gpu.vbo);
  glDeleteBuffers(1, &gpu.ibo);
  gpu = Gpu{};
}

GLsizei GlMeshCache::Bind(const MeshRef& mesh) {
  auto it = entries_.find(mesh->id());
  if (it == entries_.end()) {
    Gpu gpu;
    glGenVertexArrays(1, &gpu.vao);
    // Bound before the rest because the vertex array records the index buffer and the attribute
    // layout set below. It stays bound on return, ready for the draw call.
    glBindVertexArray(gpu.vao);
    glGenBuffers(1, &gpu.vbo);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh->vertices().size() * sizeof(Vertex)),
                 mesh->vertices().data(), GL_STATIC_DRAW);
    glGenBuffers(1, &gpu.ibo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh->indices().size() * sizeof(std::uint32_t)),
                 mesh->indices().data(), GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    // Locations 0 to 3 are position, normal, color and uv; the vertex shaders must declare their
    // inputs at the same numbers.
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, uv)));
    gpu.indexCount = static_cast<GLsizei>(mesh->indices().size());
    it = entries_.emplace(mesh->id(), Entry{mesh, gpu}).first;
    return gpu.indexCount;
  }
  glBindVertexArray(it->second.gpu.vao);
  return it->second.gpu.indexCount;
}

void GlMeshCache::Sweep() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.mesh.expired()) {
      Free(it->second.gpu);
      // Erasing invalidates the iterator, so the loop goes on from the one erase returns.
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine
