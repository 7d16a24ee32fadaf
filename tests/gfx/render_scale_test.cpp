// The render scale keeps the full resolution while drawn frames keep to the budget and steps down,
// never up, when a run of them takes too long.
#include <gtest/gtest.h>

#include <vector>

#include "engine/gfx/RenderScale.h"

namespace gx::test {
namespace {

TEST(FrameBudget, StepsDownOnlyWhenTheMedianRunsLong) {
  FrameBudget b(0.02f, 5, {1.0f, 0.75f, 0.5f});
  // A few long frames among short ones (a hitch, a context remake) change nothing.
  for (float t : {0.01f, 0.05f, 0.01f, 0.05f, 0.01f}) EXPECT_FALSE(b.Add(t));
  EXPECT_EQ(b.scale(), 1.0f);
  bool stepped = false;
  for (int i = 0; i < 5; ++i) stepped = b.Add(0.03f);
  EXPECT_TRUE(stepped);
  EXPECT_EQ(b.scale(), 0.75f);
  EXPECT_NEAR(b.lastMedian(), 0.03f, 1e-6f);
  for (int i = 0; i < 10; ++i) b.Add(0.001f);  // fast again: it stays
  EXPECT_EQ(b.scale(), 0.75f);
  for (int i = 0; i < 20; ++i) b.Add(0.1f);  // the lowest step is the floor
  EXPECT_EQ(b.scale(), 0.5f);
}

}  // namespace
}  // namespace gx::test
