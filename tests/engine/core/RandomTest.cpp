/*
 * Checks the bounds and repeatability of the static random generator. Each test seeds it first,
 * because the state is shared and the draws would otherwise depend on what ran before.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"

namespace engine {
namespace {

TEST(Random, IntegerRangesIncludeBothEnds) {
  Random::InitState(7);
  std::set<int> seen;
  // With five possible values, 2000 draws make missing one practically impossible.
  for (int i = 0; i < 2000; ++i) {
    const int v = Random::Range(-2, 2);
    ASSERT_GE(v, -2);
    ASSERT_LE(v, 2);
    seen.insert(v);
  }
  EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
  EXPECT_EQ(Random::Range(5, 5), 5);
  for (int i = 0; i < 100; ++i) {
    const int v = Random::Range(3, 1);  // reversed bounds are swapped
    EXPECT_TRUE(v >= 1 && v <= 3);
  }
}

TEST(Random, FloatRangesStayInsideBothEnds) {
  Random::InitState(9);
  // Both start at the opposite end, so the first draw replaces them.
  float lo = 1, hi = 0;
  // About 20 of 20000 even draws should fall within 0.001 of either end.
  for (int i = 0; i < 20000; ++i) {
    const float v = Random::Range(0.0f, 1.0f);
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
  EXPECT_LT(lo, 0.001f);
  EXPECT_GT(hi, 0.999f);
  EXPECT_EQ(Random::Range(2.5f, 2.5f), 2.5f);
}

TEST(Random, SameSeedSameSequence) {
  Random::InitState(42);
  std::vector<std::uint32_t> first;
  for (int i = 0; i < 16; ++i)
    first.push_back(Random::NextUInt());
  Random::InitState(42);
  for (int i = 0; i < 16; ++i)
    EXPECT_EQ(Random::NextUInt(), first[i]);
}

}  // namespace
}  // namespace engine
