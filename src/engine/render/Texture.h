#pragma once
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

/// An RGBA8 image made by our code (procedural surfaces, sprites). Rows run bottom to top, as GL
/// samples them. Immutable once shared.
class Texture {
 public:
  /// A size below 1 gives a 1x1 white texture (logged).
  Texture(int width, int height, std::vector<std::uint32_t> rgba);

  int width() const { return width_; }
  int height() const { return height_; }
  /// Pixels as 0xAABBGGRR words (bytes R, G, B, A in memory).
  const std::vector<std::uint32_t>& pixels() const { return pixels_; }
  std::uint64_t id() const { return id_; }
  /// Smooth (linear, mipmapped) or blocky sampling.
  bool smooth = true;

 private:
  int width_;
  int height_;
  std::vector<std::uint32_t> pixels_;
  std::uint64_t id_;
};

using TextureRef = std::shared_ptr<const Texture>;

}  // namespace engine
