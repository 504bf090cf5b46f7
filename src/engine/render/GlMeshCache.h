#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/Gl.h"
#include "engine/render/Mesh.h"

namespace engine {

/// GPU copies of meshes, uploaded on first draw and freed some frames after their mesh is gone.
class GlMeshCache {
 public:
  struct Gpu {
    GLuint vao = 0;
    GLuint vbo = 0;
    GLuint ibo = 0;
    GLsizei indexCount = 0;
  };

  GlMeshCache() = default;
  ~GlMeshCache();
  GlMeshCache(const GlMeshCache&) = delete;
  GlMeshCache& operator=(const GlMeshCache&) = delete;

  /// Binds the mesh's vertex array (uploading it the first time) and returns its index count.
  GLsizei Bind(const MeshRef& mesh);
  /// Frees the copies of meshes nobody holds any more.
  void Sweep();

 private:
  struct Entry {
    std::weak_ptr<const Mesh> mesh;
    Gpu gpu;
  };
  static void Free(Gpu& gpu);

  std::unordered_map<std::uint64_t, Entry> entries_;
};

}  // namespace engine
