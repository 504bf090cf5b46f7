/*
 * Checks an image's pixel count against its size and numbers each newly built texture from an
 * atomic counter.
 */
#include "engine/render/Texture.h"

#include <atomic>

#include "engine/core/Log.h"

namespace engine {

namespace {
std::atomic<std::uint64_t> nextId{1};
}

Texture::Texture(int width, int height, std::vector<std::uint32_t> rgba)
    : width_(width), height_(height), pixels_(std::move(rgba)), id_(nextId++) {
  // Widening before the multiplication keeps large sizes from overflowing int.
  if (width_ < 1 || height_ < 1 || pixels_.size() != static_cast<std::size_t>(width_) * height_) {
    Log::Write("Texture: size does not match its pixels; using plain white");
    width_ = height_ = 1;
    pixels_.assign(1, 0xFFFFFFFFu);
  }
}

}  // namespace engine
