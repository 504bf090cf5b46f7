#include "game/content/EnvironmentTextures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace game {

using engine::Vec3;

namespace {
constexpr int kSize = 128;

std::uint32_t Hash(int x, int y, std::uint32_t seed) {
  std::uint32_t h =
      static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u + seed;
  h = (h ^ (h >> 13)) * 1274126177u;
  return h ^ (h >> 16);
}

float Noise01(int x, int y, std::uint32_t seed) {
  return static_cast<float>(Hash(x, y, seed) & 0xFFFF) / 65535.0f;
}

// Smooth value noise that wraps at `periodX` and `periodY` cells, so textures tile.
float ValueNoise(float x, float y, int periodX, int periodY, std::uint32_t seed) {
  const int x0 = static_cast<int>(std::floor(x));
  const int y0 = static_cast<int>(std::floor(y));
  const float fx = x - static_cast<float>(x0);
  const float fy = y - static_cast<float>(y0);
  auto at = [&](int cx, int cy) {
    return Noise01(((cx % periodX) + periodX) % periodX, ((cy % periodY) + periodY) % periodY, seed);
  };
  const float sx = fx * fx * (3 - 2 * fx);
  const float sy = fy * fy * (3 - 2 * fy);
  const float top = glm::mix(at(x0, y0), at(x0 + 1, y0), sx);
  const float bottom = glm::mix(at(x0, y0 + 1), at(x0 + 1, y0 + 1), sx);
  return glm::mix(top, bottom, sy);
}

float ValueNoise(float x, float y, int period, std::uint32_t seed) {
  return ValueNoise(x, y, period, period, seed);
}

std::uint32_t Pack(Vec3 c) {
  const auto channel = [](float v) {
    return static_cast<std::uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
  };
  return channel(c.x) | channel(c.y) << 8 | channel(c.z) << 16 | 0xFF000000u;
}

template <class F>
engine::TextureRef Make(F colourAt, int width = kSize, int height = kSize) {
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width * height));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x)
      pixels[static_cast<std::size_t>(y * width + x)] = Pack(colourAt(x, y));
  }
  return std::make_shared<engine::Texture>(width, height, std::move(pixels));
}

// Speckled ground: large soft patches and fine grit.
engine::TextureRef Floor(Vec3 a, Vec3 b, std::uint32_t seed) {
  return Make([=](int x, int y) {
    const float u = static_cast<float>(x) / kSize;
    const float v = static_cast<float>(y) / kSize;
    const float patches = ValueNoise(u * 4, v * 4, 4, seed);
    const float grit = Noise01(x, y, seed + 7);
    return glm::mix(a, b, patches) * (0.85f + 0.3f * grit);
  });
}

// A storey of facade: wall colour, one window with a sill, a floor band at the bottom.
engine::TextureRef Facade(Vec3 wall, Vec3 glass, Vec3 frame, std::uint32_t seed) {
  return Make([=](int x, int y) {
    const float u = static_cast<float>(x) / kSize;
    const float v = static_cast<float>(y) / kSize;
    const float grain = 0.93f + 0.07f * Noise01(x / 2, y / 2, seed);
    if (v < 0.08f) return frame * grain;
    const bool window = u > 0.22f && u < 0.78f && v > 0.3f && v < 0.85f;
    if (window) {
      const bool mullion = std::abs(u - 0.5f) < 0.02f;
      const float sheen = 0.8f + 0.4f * (1 - v);
      return mullion ? frame : glass * sheen;
    }
    const bool sill = u > 0.18f && u < 0.82f && v > 0.25f && v <= 0.3f;
    return (sill ? frame : wall) * grain;
  });
}

// Clumps of leaves.
engine::TextureRef Leaves(Vec3 dark, Vec3 light, std::uint32_t seed) {
  return Make([=](int x, int y) {
    const float u = static_cast<float>(x) / kSize;
    const float v = static_cast<float>(y) / kSize;
    const float n =
        ValueNoise(u * 8, v * 8, 8, seed) * 0.7f + ValueNoise(u * 16, v * 16, 16, seed + 3) * 0.3f;
    return glm::mix(dark, light, std::clamp((n - 0.3f) * 2.0f, 0.0f, 1.0f));
  });
}
}  // namespace

const EnvironmentTextures::Set& EnvironmentTextures::Get(int index) {
  static const std::array<Set, kSetCount> sets = [] {
    std::array<Set, kSetCount> s;
    // Summer yard.
    s[0] = {Floor({0.45f, 0.62f, 0.30f}, {0.55f, 0.70f, 0.34f}, 11),
            Facade({0.92f, 0.80f, 0.62f}, {0.40f, 0.62f, 0.82f}, {0.55f, 0.42f, 0.34f}, 12),
            Leaves({0.20f, 0.45f, 0.18f}, {0.45f, 0.72f, 0.30f}, 13)};
    // Autumn.
    s[1] = {Floor({0.70f, 0.58f, 0.36f}, {0.80f, 0.66f, 0.40f}, 21),
            Facade({0.85f, 0.55f, 0.42f}, {0.35f, 0.50f, 0.65f}, {0.95f, 0.92f, 0.85f}, 22),
            Leaves({0.70f, 0.30f, 0.10f}, {0.98f, 0.65f, 0.15f}, 23)};
    // Dusk city.
    s[2] = {Floor({0.36f, 0.38f, 0.42f}, {0.46f, 0.47f, 0.50f}, 31),
            Facade({0.55f, 0.62f, 0.75f}, {1.00f, 0.86f, 0.45f}, {0.25f, 0.28f, 0.36f}, 32),
            Leaves({0.12f, 0.30f, 0.22f}, {0.25f, 0.50f, 0.36f}, 33)};
    // Snow.
    s[3] = {Floor({0.88f, 0.91f, 0.96f}, {0.98f, 0.99f, 1.00f}, 41),
            Facade({0.70f, 0.72f, 0.76f}, {0.55f, 0.75f, 0.90f}, {0.92f, 0.94f, 0.98f}, 42),
            Leaves({0.20f, 0.38f, 0.30f}, {0.90f, 0.95f, 0.98f}, 43)};
    return s;
  }();
  return sets[static_cast<std::size_t>(std::clamp(index, 0, kSetCount - 1))];
}

engine::TextureRef EnvironmentTextures::Brick() {
  static const engine::TextureRef texture = Make([](int x, int y) {
    // 8 courses of bricks per tile, every other course shifted by half a brick.
    const int course = y / 16;
    const int shifted = x + (course % 2) * 16;
    const bool mortar = y % 16 < 2 || shifted % 32 < 2;
    if (mortar) return Vec3(0.80f, 0.78f, 0.72f);
    const float n = Noise01(shifted / 32, course, 51);
    return Vec3(0.70f, 0.34f, 0.24f) * (0.85f + 0.25f * n) * (0.95f + 0.05f * Noise01(x, y, 52));
  });
  return texture;
}

engine::TextureRef EnvironmentTextures::Track() {
  // 128 texels across the 2.5 m bed (column 0 on the lane's centre line), 64 along 1.6 m: two
  // sleepers, centred at 0.4 m and 1.2 m.
  constexpr int kAcross = 128;
  constexpr int kAlong = 64;
  static const engine::TextureRef texture = Make(
      [](int x, int y) {
        const float across = 2.5f * static_cast<float>(x < kAcross / 2 ? x : x - kAcross) / kAcross;
        const float along = 1.6f * (static_cast<float>(y) + 0.5f) / kAlong;
        const float offset = std::fmod(along, 0.8f) - 0.4f;  // from the nearest sleeper's centre line
        const auto sleeper = static_cast<std::uint32_t>(y < kAlong / 2 ? 0 : 1);
        // Stones: soft blotches of two sizes, so that no texel square shows up close.
        const float u = static_cast<float>(x);
        const float v = static_cast<float>(y);
        const float stones = 0.78f + 0.16f * ValueNoise(u / 2, v / 2, kAcross / 2, kAlong / 2, 61) +
                             0.12f * ValueNoise(u / 8, v / 8, kAcross / 8, kAlong / 8, 62);
        const Vec3 gravel = Vec3(0.60f, 0.56f, 0.51f) * stones;
        const bool onSleeper = std::abs(across) <= 1.05f;
        if (!onSleeper || std::abs(offset) > 0.2f) {
          // The gap just beyond a sleeper lies in its shadow.
          const bool behind = onSleeper && offset > 0.2f && offset < 0.27f;
          return behind ? gravel * 0.6f : gravel;
        }
        // Plates under the rails, then wood with its grain along the sleeper. The near edge is the
        // sleeper's face towards the runner, in light; the far edge is darker.
        if (std::abs(std::abs(across) - 0.75f) < 0.14f && std::abs(offset) < 0.16f)
          return Vec3(0.30f, 0.30f, 0.33f);
        const float grain =
            0.84f + 0.16f * ValueNoise(u / 16, v / 2, kAcross / 16, kAlong / 2, 63u + sleeper);
        const float edge = offset < -0.13f ? 1.15f : offset > 0.16f ? 0.72f : 1.0f;
        return Vec3(0.48f, 0.31f, 0.19f) * grain * edge;
      },
      kAcross, kAlong);
  return texture;
}

}  // namespace game
