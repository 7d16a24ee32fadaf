// The render scale keeps the full resolution while drawn frames keep to the budget and steps down,
// never up, when a run of them takes too long.
#include <gtest/gtest.h>

#include <vector>

#include "engine/gfx/RenderScale.h"

namespace gx::test {
namespace {

TEST(FrameBudget, PicksTheScaleAtOnceThenStepsDownOnlyWhenFramesRunLong) {
  const struct {
    float first;  // median of the first window
    float picked;
  } cases[] = {{0.01f, 1.0f}, {0.03f, 0.75f}, {0.5f, 0.5f}};
  for (const auto& c : cases) {
    FrameBudget b(0.02f, 5, {1.0f, 0.75f, 0.5f}, 2);
    b.Add(9);  // the skipped start-up frames count for nothing
    b.Add(9);
    bool changed = false;
    for (int i = 0; i < 5; ++i) changed = b.Add(c.first);
    EXPECT_EQ(b.scale(), c.picked) << c.first;
    EXPECT_EQ(changed, c.picked != 1.0f) << c.first;
  }
  FrameBudget b(0.02f, 5, {1.0f, 0.75f, 0.5f}, 0);
  for (int i = 0; i < 5; ++i) b.Add(0.01f);
  // A few long frames among short ones (a hitch) change nothing; a run of them steps down once.
  for (float t : {0.01f, 0.05f, 0.01f, 0.05f, 0.01f}) EXPECT_FALSE(b.Add(t));
  EXPECT_EQ(b.scale(), 1.0f);
  for (int i = 0; i < 5; ++i) b.Add(0.1f);
  EXPECT_EQ(b.scale(), 0.75f);
  EXPECT_NEAR(b.lastMedian(), 0.1f, 1e-6f);
  for (int i = 0; i < 10; ++i) b.Add(0.001f);  // fast again: it stays
  EXPECT_EQ(b.scale(), 0.75f);
  for (int i = 0; i < 20; ++i) b.Add(0.1f);  // the lowest step is the floor
  EXPECT_EQ(b.scale(), 0.5f);
}

}  // namespace
}  // namespace gx::test
