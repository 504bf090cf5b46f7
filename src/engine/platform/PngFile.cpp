/*
 * Converts between image files and tightly packed pixel vectors, four bytes a pixel both ways.
 */
#include "engine/platform/PngFile.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include "engine/core/Log.h"

namespace engine {

bool PngFile::Write(const std::filesystem::path& path, int width, int height,
                    const std::vector<std::uint8_t>& rgba) {
  // Widening before multiplying keeps the size from overflowing int; a longer buffer passes and
  // its extra bytes are ignored.
  if (width <= 0 || height <= 0 || rgba.size() < static_cast<std::size_t>(width) * height * 4) {
    Log::Write("Screenshot: nothing to write");
    return false;
  }
  std::error_code error;
  // A failure here is not reported by itself: the write below then fails and logs it.
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
  if (!stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4)) {
    Log::Write("Screenshot: cannot write " + path.string());
    return false;
  }
  return true;
}

std::vector<std::uint8_t> PngFile::Read(const std::filesystem::path& path, int& width, int& height) {
  int channels = 0;
  width = height = 0;
  stbi_uc* data = stbi_load(path.c_str(), &width, &height, &channels, 4);
  if (!data) return {};
  // The copy lets stb's own buffer be freed before returning.
  std::vector<std::uint8_t> pixels(data, data + static_cast<std::size_t>(width) * height * 4);
  stbi_image_free(data);
  return pixels;
}

}  // namespace engine
