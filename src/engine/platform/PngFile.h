#pragma once
#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine {

/// Writing and reading RGBA PNG files (stb), for screenshots and the tests that look at them.
class PngFile {
 public:
  /// `rgba` holds `width` x `height` pixels, top row first. False (logged) when the file cannot be
  /// written; missing folders are created.
  static bool Write(const std::filesystem::path& path, int width, int height,
                    const std::vector<std::uint8_t>& rgba);
  /// Empty when the file is missing or not a readable image.
  static std::vector<std::uint8_t> Read(const std::filesystem::path& path, int& width, int& height);
};

}  // namespace engine
