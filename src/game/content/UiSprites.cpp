#include "game/content/UiSprites.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace game {

namespace {
/// White pixels whose alpha is the coverage of the shape; `distance` is negative inside, in pixels.
std::shared_ptr<const engine::Sprite> Shape(const char* name, int width, int height,
                                            const std::function<float(float, float)>& distance) {
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->name = name;
  sprite->width = width;
  sprite->height = height;
  sprite->rgba.resize(static_cast<std::size_t>(width) * height * 4);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const float d = distance(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
      const float coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
      std::uint8_t* p = &sprite->rgba[(static_cast<std::size_t>(y) * width + x) * 4];
      p[0] = p[1] = p[2] = 255;
      p[3] = static_cast<std::uint8_t>(std::lround(coverage * 255));
    }
  }
  return sprite;
}
}  // namespace

std::shared_ptr<const engine::Sprite> UiSprites::Disc() {
  static const auto disc =
      Shape("disc", 64, 64, [](float x, float y) { return std::hypot(x - 32, y - 32) - 31; });
  return disc;
}

std::shared_ptr<const engine::Sprite> UiSprites::Pill() {
  static const auto pill = Shape("pill", 96, 32, [](float x, float y) {
    const float cx = std::clamp(x, 16.0f, 80.0f);
    return std::hypot(x - cx, y - 16) - 15;
  });
  return pill;
}

}  // namespace game
