#include "engine/render/GlTextureCache.h"

namespace engine {

GlTextureCache::~GlTextureCache() {
  for (auto& [id, entry] : entries_)
    glDeleteTextures(1, &entry.name);
}

GLuint GlTextureCache::Get(const TextureRef& texture) {
  auto it = entries_.find(texture->id());
  if (it != entries_.end()) return it->second.name;
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->width(), texture->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
               texture->pixels().data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  if (texture->smooth) {
    glGenerateMipmap(GL_TEXTURE_2D);
    // One mipmap level per sample, not a blend of two: a tenth of a frame on a software
    // renderer, for a seam between levels that the low-poly look hides.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  } else {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  }
  entries_.emplace(texture->id(), Entry{texture, name});
  return name;
}

void GlTextureCache::Sweep() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.texture.expired()) {
      glDeleteTextures(1, &it->second.name);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine
