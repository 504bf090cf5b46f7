#include "game/content/UiSprites.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

namespace game {

namespace {

using Rgb = std::array<float, 3>;

/// Coverage of a pixel by a shape `d` pixels outside its edge (negative inside).
float Coverage(float d) {
  return std::clamp(0.5f - d, 0.0f, 1.0f);
}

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
      const float coverage = Coverage(d);
      std::uint8_t* p = &sprite->rgba[(static_cast<std::size_t>(y) * width + x) * 4];
      p[0] = p[1] = p[2] = 255;
      p[3] = static_cast<std::uint8_t>(std::lround(coverage * 255));
    }
  }
  return sprite;
}
/// A 64-pixel disc of `fill` with a darker rim; `mark` (distance to a mark drawn in `markColor`,
/// negative inside) is painted over it.
std::shared_ptr<const engine::Sprite> Badge(const char* name, Rgb fill, Rgb markColor,
                                            const std::function<float(float, float)>& mark) {
  constexpr int kSide = 64;
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->name = name;
  sprite->width = sprite->height = kSide;
  sprite->rgba.resize(static_cast<std::size_t>(kSide) * kSide * 4);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const float px = static_cast<float>(x) + 0.5f;
      const float py = static_cast<float>(y) + 0.5f;
      const float edge = std::hypot(px - 32, py - 32) - 31;
      const float rim = Coverage(-(edge + 4));  // inside the rim
      const float ink = Coverage(mark(px, py));
      std::uint8_t* p = &sprite->rgba[(static_cast<std::size_t>(y) * kSide + x) * 4];
      for (int c = 0; c < 3; ++c) {
        const float body = fill[c] * (0.7f + 0.3f * rim);
        p[c] = static_cast<std::uint8_t>(std::lround(255 * (body + (markColor[c] - body) * ink)));
      }
      p[3] = static_cast<std::uint8_t>(std::lround(Coverage(edge) * 255));
    }
  }
  return sprite;
}

/// Distance from (x, y) to the segment from a to b, less half the stroke width `w`.
float Stroke(float x, float y, float ax, float ay, float bx, float by, float w) {
  const float dx = bx - ax;
  const float dy = by - ay;
  const float t = std::clamp(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
  return std::hypot(x - ax - t * dx, y - ay - t * dy) - w / 2;
}

}  // namespace

std::shared_ptr<const engine::Sprite> UiSprites::LevelAhead() {
  static const auto sprite =
      Badge("levelahead", {0.32f, 0.36f, 0.48f}, {0, 0, 0}, [](float, float) { return 100.0f; });
  return sprite;
}

std::shared_ptr<const engine::Sprite> UiSprites::LevelPlayed() {
  // A tick in the lower right, clear of the level's number in the middle.
  static const auto sprite = Badge("levelplayed", {0.16f, 0.62f, 0.30f}, {1, 1, 1}, [](float x, float y) {
    return std::min(Stroke(x, y, 40, 14, 46, 8, 4), Stroke(x, y, 46, 8, 56, 22, 4));
  });
  return sprite;
}

std::shared_ptr<const engine::Sprite> UiSprites::LevelCurrent() {
  static const auto sprite = Badge("levelcurrent", {1.0f, 0.76f, 0.16f}, {1, 1, 1}, [](float x, float y) {
    return std::abs(std::hypot(x - 32, y - 32) - 25) - 2;
  });
  return sprite;
}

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
