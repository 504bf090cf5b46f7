/*
 * Steps a 64-bit state and scrambles the old value into 32 bits. Every other method draws through
 * NextUInt, so one extra draw anywhere shifts all later results for the same seed.
 */
#include "engine/core/Random.h"

#include <utility>

namespace engine {

namespace {
std::uint64_t state = 0x853c49e6748fea9bULL;
constexpr std::uint64_t kIncrement = 0xda3e39cb94b95bdbULL;
}  // namespace

void Random::InitState(std::uint64_t seed) {
  // Clearing the state first makes the result depend on the seed alone, not on earlier draws.
  state = 0;
  NextUInt();
  state += seed;
  NextUInt();
}

std::uint32_t Random::NextUInt() {
  const std::uint64_t old = state;
  state = old * 6364136223846793005ULL + kIncrement;
  const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
  const auto rot = static_cast<std::uint32_t>(old >> 59u);
  // The mask covers rot 0, where a shift by 32 would be undefined.
  return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

int Random::Range(int min, int max) {
  if (min > max) std::swap(min, max);
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min) + 1;
  // Only the full int range has a span of 2^32, and one raw draw covers it.
  if (span > 0xffffffffULL) return static_cast<int>(static_cast<std::int64_t>(min) + NextUInt());
  // Rejection keeps every value equally likely.
  const std::uint64_t limit = (0x100000000ULL / span) * span;
  // For a span of 10 the limit is 4294967290, so the top 6 draws are thrown back.
  std::uint64_t draw;
  do {
    draw = NextUInt();
  } while (draw >= limit);
  return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(draw % span));
}

float Random::value() {
  // 24 bits over [0, 2^24 - 1] so that both 0 and 1 can come out.
  return static_cast<float>(NextUInt() >> 8) / static_cast<float>((1u << 24) - 1);
}

float Random::Range(float min, float max) {
  return min + (max - min) * value();
}

}  // namespace engine
