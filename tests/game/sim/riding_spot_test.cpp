// A rider's spot on plain position buffers: how spots are drawn, where a spot lies on a bent
// triangle, and how far it tilts.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Random.h"
#include "game/sim/RidingSpot.h"

namespace gx::test {
namespace {

// Exercises a rider's spot on hand-made vertex buffers, with no sheet or scene behind it. A spot
// is a base vertex, two index deltas to the other corners and three weights. The tests draw many
// spots from a seeded generator, blend one position by hand, compare the tilt angles with the
// rotation used per frame, and probe the vertex count a spot needs. The row length below serves
// only the drawing test; the others use rows of three.
constexpr int kRow = 40;

TEST(RidingSpot, DrawnSpotsLieInsideTheirTriangle) {
  Random::InitState(99);
  int nextInRow = 0, nextRow = 0;
  for (int k = 0; k < 2000; ++k) {
    const RidingSpot s = RidingSpot::Draw(41, kRow, true);
    EXPECT_EQ(s.v, 41);
    EXPECT_GE(s.rPart1, 0);
    EXPECT_GE(s.rPart2, 0);
    EXPECT_GE(s.rPart3, 0);
    EXPECT_NEAR(s.rPart1 + s.rPart2 + s.rPart3, 1.0f, 1e-6f);
    EXPECT_EQ(s.p3IndexDelta, kRow + 1);
    ASSERT_TRUE(s.p2IndexDelta == 1 || s.p2IndexDelta == kRow) << s.p2IndexDelta;
    (s.p2IndexDelta == 1 ? nextInRow : nextRow)++;
    EXPECT_TRUE(s.zdelta >= -0.05f && s.zdelta <= 0) << s.zdelta;
    EXPECT_TRUE(s.zrotation >= 0 && s.zrotation <= 360) << s.zrotation;
    EXPECT_TRUE(s.allow3dRotation);
  }
  // Both triangles of a cell are used, about equally.
  EXPECT_GT(nextInRow, 850);
  // An even split gives 1000 each with a standard deviation of about 22, so 850 tolerates any
  // ordinary seed but not a lopsided choice.
  EXPECT_GT(nextRow, 850);
}

// A 3 x 3 patch of grid (rows 3 long): corner A at 0, B at 1 or 3, C at 4.
std::vector<Vector3> Patch(float az, float bz, float cz, int bIndex) {
  std::vector<Vector3> v(9);
  for (int i = 0; i < 9; ++i) v[static_cast<size_t>(i)] = {static_cast<float>(i % 3), static_cast<float>(i / 3), 0};
  v[0].z = az;
  v[static_cast<size_t>(bIndex)].z = bz;
  v[4].z = cz;
  return v;
}

TEST(RidingSpot, PositionIsTheWeightedCornersLiftedTowardTheViewer) {
  RidingSpot s;
  s.v = 0, s.p2IndexDelta = 3, s.p3IndexDelta = 4;
  s.rPart1 = 0.5f, s.rPart2 = 0.3f, s.rPart3 = 0.2f;
  s.zdelta = -0.03f;
  std::vector<Vector3> verts = Patch(1.0f, 2.0f, -1.0f, 3);
  verts[3].x = 0.5f;  // a sheared triangle
  const Vector3 p = s.Position(verts);
  EXPECT_NEAR(p.x, 0.5f * 0 + 0.3f * 0.5f + 0.2f * 1, 1e-6f);
  EXPECT_NEAR(p.y, 0.3f * 1 + 0.2f * 1, 1e-6f);
  // The corners blend to 0.5 + 0.6 - 0.2 = 0.9; the spot's own -0.03 and the fixed lift of 0.2
  // toward negative z leave 0.67.
  EXPECT_NEAR(p.z, -0.03f + (0.5f * 1 + 0.3f * 2 - 0.2f * 1) - 0.2f, 1e-6f);
}

struct TiltCase {
  const char* what;
  float az, bz, cz;
  int bIndex;
  Vector3 expected;
};

class RidingSpotTilt : public ::testing::TestWithParam<TiltCase> {};

TEST_P(RidingSpotTilt, LeansWithItsTriangleUpToTwentyDegrees) {
  const TiltCase& c = GetParam();
  RidingSpot s;
  s.v = 0, s.p2IndexDelta = c.bIndex, s.p3IndexDelta = 4, s.zrotation = 123;
  const std::vector<Vector3> verts = Patch(c.az, c.bz, c.cz, c.bIndex);
  const Vector3 a = s.TiltAngles(verts);
  EXPECT_NEAR(a.x, c.expected.x, 1e-4f) << c.what;
  EXPECT_NEAR(a.y, c.expected.y, 1e-4f) << c.what;
  EXPECT_EQ(a.z, 123) << c.what;
  // The per-frame rotation is the same turn as the angles give.
  const Quaternion q = s.TiltRotation(verts, s.SpinRotation()), want = Quaternion::Euler(a);
  // A quaternion and its negative are the same turn, so only the size of the dot product counts.
  EXPECT_GT(std::fabs(Quaternion::Dot(q, want)), 1 - 1e-6f) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Surfaces, RidingSpotTilt,
                         ::testing::Values(TiltCase{"flat", 0.3f, 0.3f, 0.3f, 1, {0, 0, 123}},
                                           TiltCase{"B 0.2 deeper: the full 20", 0, 0.2f, 0, 1, {20, 0, 123}},
                                           TiltCase{"B deeper down the column", 0, 0.2f, 0, 3, {20, 0, 123}},
                                           TiltCase{"C a little deeper", 0, 0, 0.05f, 1, {0, 10, 123}},
                                           TiltCase{"both raised far", 0.5f, 0, -1, 1, {-20, -20, 123}}),
                         [](const auto& param) { return "Case" + std::to_string(param.index); });

// The farthest corner is 4 + 4 = 8, so nine vertices are just enough. With v at -1 the other two
// corners, 2 and 3, are in range, and the base vertex alone must fail the check.
TEST(RidingSpot, FitsOnlyASheetHoldingAllThreeCorners) {
  RidingSpot s;
  s.v = 4, s.p2IndexDelta = 3, s.p3IndexDelta = 4;
  EXPECT_TRUE(s.Fits(9));
  EXPECT_FALSE(s.Fits(8));
  s.v = -1;
  EXPECT_FALSE(s.Fits(9));
}

}  // namespace
}  // namespace gx::test
