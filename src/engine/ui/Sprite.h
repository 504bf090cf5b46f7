#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// A picture for an Image: a name (what tests and the UI skin refer to) and, optionally, its pixels.
/// Shared as std::shared_ptr<const Sprite>.
struct Sprite {
  std::string name{};
  int width = 0;
  int height = 0;
  /// width × height RGBA pixels, 4 bytes each, bottom row first; empty when the skin draws it by name.
  std::vector<std::uint8_t> rgba{};

  bool hasPixels() const {
    return width > 0 && height > 0 && rgba.size() == static_cast<std::size_t>(width) * height * 4;
  }
};

}  // namespace engine
