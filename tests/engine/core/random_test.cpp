/*
 * Checks the ranges and repeatability of the shared random generator; each case seeds it first,
 * since its state is static.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"

namespace gx {
namespace {

TEST(RandomSource, IntRangeExcludesUpperFloatRangeIncludesBoth) {
  Random::InitState(1);
  bool sawLow = false;
  for (int i = 0; i < 2000; ++i) {
    int v = Random::Range(3, 6);
    ASSERT_GE(v, 3);
    ASSERT_LT(v, 6);
    sawLow |= v == 3;
    float f = Random::Range(-1.0f, 1.0f);
    ASSERT_GE(f, -1.0f);
    ASSERT_LE(f, 1.0f);
  }
  EXPECT_TRUE(sawLow);
  // Equal bounds give the bound itself, even though the integer upper end is otherwise excluded.
  EXPECT_EQ(Random::Range(5, 5), 5);
  EXPECT_EQ(Random::Range(2.0f, 2.0f), 2.0f);
}

TEST(RandomSource, SameSeedSameSequence) {
  Random::InitState(99);
  int a = Random::Range(0, 1000000);
  float b = Random::value();
  Random::InitState(99);
  EXPECT_EQ(Random::Range(0, 1000000), a);
  EXPECT_EQ(Random::value(), b);
}

}  // namespace
}  // namespace gx
