#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/Gl.h"
#include "engine/render/Texture.h"

namespace engine {

/// GPU copies of textures, uploaded on first use and freed after their texture is gone.
class GlTextureCache {
 public:
  GlTextureCache() = default;
  ~GlTextureCache();
  GlTextureCache(const GlTextureCache&) = delete;
  GlTextureCache& operator=(const GlTextureCache&) = delete;

  /// The GL name of the texture's copy (uploading it the first time), repeating in both directions.
  GLuint Get(const TextureRef& texture);
  void Sweep();

 private:
  struct Entry {
    std::weak_ptr<const Texture> texture;
    GLuint name;
  };
  std::unordered_map<std::uint64_t, Entry> entries_;
};

}  // namespace engine
