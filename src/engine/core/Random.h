#pragma once
#include <cstdint>

namespace engine {

/// The one seeded random source of the game (PCG32), so a seed replays a run exactly.
class Random {
 public:
  static void InitState(std::uint64_t seed);
  /// A whole number from `min` to `max`, both included, each equally likely. Swapped if reversed.
  static int Range(int min, int max);
  /// A float from `min` to `max`, both ends included.
  static float Range(float min, float max);
  /// A float from 0 to 1, both ends included.
  static float value();
  static std::uint32_t NextUInt();
};

}  // namespace engine
