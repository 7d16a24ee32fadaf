// Building the sheet: sizes, pinned border, springs at the edges, the resting dome, rebuilding.
#include <algorithm>
#include <set>
#include <utility>

#include "engine/core/Log.h"
#include "tests/game/sim/SheetFixture.h"

namespace gx::test {
namespace {

using SheetInit = SheetTest;

// The grid is 40 x 38, which makes 1520 vertices. Its 39 x 37 cells have two triangles of three
// indices each, hence 8658. The border is two rows of 40 plus two columns of 36 once the corners
// are counted, hence 152.
TEST_F(SheetInit, DefaultGridCountsAndPinnedBorder) {
  EXPECT_EQ(sheet.VertexCount(), 1520);
  EXPECT_EQ(sheet.tris.size(), 8658u);
  EXPECT_EQ(sheet.MidPointX, 20);
  EXPECT_EQ(sheet.MidPointY, 19);
  int pinned = 0;
  for (int y = 0; y < sheet.LimitY; ++y)
    for (int x = 0; x < sheet.LimitX; ++x) {
      const bool border = x == 0 || y == 0 || x == sheet.LimitX - 1 || y == sheet.LimitY - 1;
      EXPECT_EQ(Data(x, y).isFixed, border) << x << "," << y;
      pinned += Data(x, y).isFixed;
    }
  EXPECT_EQ(pinned, 152);
  // First cell: both triangles split along the lower-left to upper-right diagonal.
  EXPECT_EQ(std::vector<int>(sheet.tris.begin(), sheet.tris.begin() + 6), (std::vector<int>{0, 40, 41, 41, 1, 0}));
}

TEST_F(SheetInit, DomeShape) {
  const auto& o = sheet.PositionOriginal;
  EXPECT_NEAR(o[static_cast<size_t>(sheet.vindex(20, 19))].z, -0.06f, 1e-6f);
  EXPECT_EQ(o[0].z, 0.0f);  // corners lie flat
  EXPECT_EQ(o[0].x, -5.0f);
  EXPECT_EQ(o[static_cast<size_t>(sheet.vindex(39, 37))].x, 5.0f);
  EXPECT_EQ(o[static_cast<size_t>(sheet.vindex(39, 37))].y, 5.0f);
  EXPECT_EQ(sheet.PositionPrimary, o);
  EXPECT_EQ(sheet.PositionSecondary, o);
  // newPos points at one of the sheet's own buffers, so after a rebuild it has to lead back to the
  // primary one.
  EXPECT_EQ(sheet.newPos, &sheet.PositionPrimary);
}

// Springs stored at a vertex, as (dx, dy) to the other end.
std::set<std::pair<int, int>> SpringsAt(SlimeSheet& s, int x, int y) {
  std::set<std::pair<int, int>> out;
  // The far end's index is split back into column and row. From (5, 5), index 205, the diagonal
  // spring ends at 246: 246 % 40 - 5 = 1 and 246 / 40 - 5 = 1.
  for (const Constraint* c : s.VectorDataSet[static_cast<size_t>(s.vindex(x, y))].constraints)
    out.insert({c->i % s.LimitX - x, c->i / s.LimitX - y});
  return out;
}

TEST_F(SheetInit, SpringsStopAtTheEdges) {
  using S = std::set<std::pair<int, int>>;
  // All offsets point right or up, so a spring belongs to its lower-indexed end. That is why the
  // last column keeps only vertical springs and the far corner keeps none.
  const S all = {{1, 0}, {0, 1}, {1, 1}, {2, 0}, {0, 2}, {2, 2}};
  struct Case {
    int x, y;
    S expected;
  };
  const Case cases[] = {
      {5, 5, all},
      {38, 5, {{1, 0}, {0, 1}, {1, 1}, {0, 2}}},
      {39, 5, {{0, 1}, {0, 2}}},
      {5, 36, {{1, 0}, {0, 1}, {1, 1}, {2, 0}}},
      {5, 37, {{1, 0}, {2, 0}}},
      {39, 37, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(SpringsAt(sheet, c.x, c.y), c.expected) << c.x << "," << c.y;
  // Every spring is stored once: 6 kinds over the cells where each fits.
  const int W = sheet.LimitX, H = sheet.LimitY;
  // For 40 x 38 this is 1482 + 1480 + 1443 + 1444 + 1440 + 1368 = 8657. The sets above would
  // swallow a spring stored twice; this total would not.
  const size_t expected = static_cast<size_t>((W - 1) * H + W * (H - 1) + (W - 1) * (H - 1) + (W - 2) * H +
                                              W * (H - 2) + (W - 2) * (H - 2));
  EXPECT_EQ(sheet.Springs().size(), expected);
  for (const Constraint& c : sheet.Springs()) EXPECT_TRUE(c.strength == 1.0f || c.strength == 0.7f);
}

// Rest lengths taken from a flat grid would make the domed springs pull at once, and the exact
// comparison after 30 steps would fail.
TEST_F(SheetInit, RestLengthsIncludeTheDomeSoAnUntouchedSheetStaysStill) {
  sheet.Tightness = 1;
  sheet.currentPhysicsSpeed = 1;
  for (int f = 0; f < 30; ++f) StepWith({}, f);
  EXPECT_EQ(*sheet.newPos, sheet.PositionOriginal);
}

TEST_F(SheetInit, TightnessAboveOnePullsTheSheetTaut) {
  sheet.currentPhysicsSpeed = 1;  // 1.1 from the applied values
  for (int f = 0; f < 30; ++f) StepWith({}, f);
  // The dome's top starts at -0.06, so a larger z means it has been drawn back toward the flat
  // border. The pinned first row must not give way to that pull.
  EXPECT_GT(Pos(20, 19).z, sheet.PositionOriginal[static_cast<size_t>(sheet.vindex(20, 19))].z);
  for (int x = 0; x < sheet.LimitX; ++x) EXPECT_EQ(Pos(x, 0), sheet.PositionOriginal[static_cast<size_t>(x)]);
}

TEST_F(SheetInit, KicksOnlyWhenAskedAndAwayFromTheBorder) {
  for (const VectorData& v : sheet.VectorDataSet) EXPECT_EQ(v.velocity, Vector3::zero());
  sheet.ForcesOnInitiatingSlime = true;
  sheet.Init();
  int moving = 0;
  for (int y = 0; y < sheet.LimitY; ++y)
    for (int x = 0; x < sheet.LimitX; ++x) {
      const Vector3 v = Data(x, y).velocity;
      EXPECT_EQ(v.x, 0.0f);
      EXPECT_EQ(v.y, 0.0f);
      EXPECT_LE(std::abs(v.z), 0.2f);
      if (v.z != 0) {
        ++moving;
        EXPECT_TRUE(x >= 2 && x <= sheet.LimitX - 3 && y >= 2 && y <= sheet.LimitY - 3) << x << "," << y;
      }
    }
  // Columns 2 to 37 and rows 2 to 35 may be kicked, 1224 vertices in all, so this asks for only
  // about one in twenty.
  EXPECT_GT(moving, 60);
}

TEST_F(SheetInit, InitAgainForgetsPinsBubblesAndVelocities) {
  sheet.PersistentBubbles = true;
  sheet.BubbleFrequency = 1;
  sheet.ForcesOnInitiatingSlime = true;
  sheet.Init();
  for (int f = 0; f < 5; ++f) StepWith({Finger(0, {0, 0}, {0.3f, 0})}, f);
  // Without a bubble at this point, the checks after the second Init would pass with nothing to
  // forget.
  ASSERT_TRUE(std::any_of(sheet.VectorDataSet.begin(), sheet.VectorDataSet.end(),
                          [](const VectorData& v) { return v.isBubble; }));
  // Kicks have to be off before rebuilding, or Init would hand out new velocities and the zero
  // check could not tell them from old ones.
  sheet.ForcesOnInitiatingSlime = false;
  sheet.Init();
  for (const VectorData& v : sheet.VectorDataSet) {
    EXPECT_FALSE(v.isCurFixed || v.isBubble || v.childBubbles.has_value());
    EXPECT_EQ(v.velocity, Vector3::zero());
  }
  EXPECT_EQ(*sheet.newPos, sheet.PositionOriginal);
}

TEST_F(SheetInit, FixedPhysicsValuesAndTheirLogLine) {
  SlimeSheet fresh;
  LogCapture log;
  fresh.ApplyFixedPhysicsValues();
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Nun Set Default Slime"));
  EXPECT_EQ(fresh.velocityDecayFactor, 0.98f);
  EXPECT_EQ(fresh.Stretchiness, 0.8f);
  EXPECT_EQ(fresh.SpeedOfPhysics, 0.35f);
  EXPECT_EQ(fresh.Tightness, 1.1f);
  EXPECT_EQ(fresh.Stickiness, 0.0f);
  EXPECT_EQ(fresh.RelativeMovementFactor, 0.1f);
  EXPECT_EQ(fresh.TouchPressStrength, 0.5f);
  EXPECT_EQ(fresh.TouchRadius, 0.9f);
  EXPECT_EQ(fresh.TouchPower, 0.9f);
  EXPECT_EQ(fresh.reverseTriFixLevel, ReverseTriFixLevel::None);
}

}  // namespace
}  // namespace gx::test
