// Building the sheet, the buffer swap, the fixed physics values and the refraction pass.
#include "game/sim/SlimeSheet.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/sim/SheetNormals.h"

namespace gx {

namespace {
constexpr size_t kFingerListReserve = 64;
}  // namespace

SlimeSheet::SlimeSheet() : prevPos(&PositionSecondary), newPos(&PositionPrimary) {
  fingers_.reserve(kFingerListReserve);
}

void SlimeSheet::ApplyFixedPhysicsValues() {
  Log::Info("Nun Set Default Slime");
  velocityDecayFactor = 0.98f;
  Stretchiness = 0.8f;
  SpeedOfPhysics = 0.35f;
  Tightness = 1.1f;
  Stickiness = 0;
  RelativeMovementFactor = 0.1f;
  TouchPressStrength = 0.5f;
  TouchRadius = 0.9f;
  TouchPower = 0.9f;
  reverseTriFixLevel = ReverseTriFixLevel::None;
}

// Only the pointers move. The latest positions become prevPos, and newPos then names the older
// buffer, whose contents are stale until the step overwrites them.
void SlimeSheet::SwapPositions() {
  prevPos = newPos;
  newPos = prevPos == &PositionPrimary ? &PositionSecondary : &PositionPrimary;
}

// Neighbours off the grid are skipped, so vertices near the high edges own fewer springs. Each
// vertex has six consecutive slots: the third spring of vertex 10 lands in slot 62. Rest lengths
// come from PositionOriginal, which must be filled first.
void SlimeSheet::ConstraintAddition(std::vector<Constraint>& slots, std::vector<int>& counts, int x1, int y1, int x2,
                                    int y2, float strength) {
  if (x2 < 0 || x2 >= LimitX || y2 < 0 || y2 >= LimitY) return;
  const int a = vindex(x1, y1), b = vindex(x2, y2);
  const float rest = Vector3::Distance(PositionOriginal[a], PositionOriginal[b]);
  slots[static_cast<size_t>(a * kMaxSpringsPerVertex + counts[a]++)] = Constraint(b, rest, strength);
}

void SlimeSheet::BuildRelaxOrder() {
  relaxOrder_.clear();
  relaxOrder_.reserve(static_cast<size_t>(VertexCount()));
  for (int j = 0; j < LimitY; ++j) {
    // The lower half is mirrored so the walk starts in the middle. With 38 rows, j = 0 to 19
    // visits rows 19 down to 0, then j = 20 to 37 visits rows 20 to 37, so each row comes up
    // exactly once.
    const int row = j <= MidPointY ? MidPointY - j : j;
    for (int k = 0; k < LimitX; ++k) {
      const int column = k <= MidPointX ? MidPointX - k : k;
      relaxOrder_.push_back(vindex(column, row));
    }
  }
}

void SlimeSheet::Init() {
  assert(LimitX >= 7 && LimitY >= 7 && "the sheet needs at least 7 x 7 vertices: raise LimitX / LimitY");
  const int n = VertexCount();
  const size_t un = static_cast<size_t>(n);
  atRest_ = false;
  restFrames_ = -1;
  untouchedSeconds_ = 0;
  PositionPrimary.assign(un, Vector3::zero());
  PositionSecondary.assign(un, Vector3::zero());
  PositionOriginal.assign(un, Vector3::zero());
  VectorDataSet.assign(un, VectorData());
  AllColors.assign(un, Color(0, 0, 1, 1));
  AllUVs.assign(un, Vector2::zero());
  GridUVs.assign(un, Vector2::zero());
  normals.assign(un, Vector3::zero());
  MidPointX = LimitX / 2;
  MidPointY = LimitY / 2;
  // Each grid cell takes two triangles, so 40 × 38 vertices give 39 × 37 cells and 8,658 indices.
  tris.assign(static_cast<size_t>(6 * (LimitY - 1) * (LimitX - 1)), 0);

  const float dome = 0.6f * static_cast<float>(LimitX);
  for (int y = 0; y < LimitY; ++y) {
    for (int x = 0; x < LimitX; ++x) {
      const size_t i = static_cast<size_t>(vindex(x, y));
      const float gx = static_cast<float>(x - MidPointX), gy = static_cast<float>(y - MidPointY);
      // The middle is deepest: an xSize of 10 gives z = -0.06. On a 40 × 38 grid the corner at (0,
      // 0) lies outside the dome's radius of 24, and without the clamp to 0 its square root would
      // be NaN and spread into the rest lengths.
      const float z =
          -0.01f * xSize * std::sqrt(std::max(0.0f, dome * dome - gx * gx - gy * gy)) / static_cast<float>(LimitX);
      PositionOriginal[i] = {static_cast<float>(x) / static_cast<float>(LimitX - 1) * xSize - xSize / 2,
                             static_cast<float>(y) / static_cast<float>(LimitY - 1) * ySize - ySize / 2, z};
      GridUVs[i] = {static_cast<float>(x) / static_cast<float>(LimitX - 1),
                    static_cast<float>(y) / static_cast<float>(LimitY - 1)};
    }
  }

  size_t k = 0;
  for (int y = 0; y <= LimitY - 2; ++y) {
    for (int x = 0; x <= LimitX - 2; ++x) {
      const int a = vindex(x, y);
      // Both triangles wind the same way and share the diagonal from a to a + LimitX + 1. In a
      // 40-wide grid cell 0 becomes 0, 40, 41 and 41, 1, 0.
      const int t[6] = {a, a + LimitX, a + LimitX + 1, a + LimitX + 1, a + 1, a};
      std::copy(t, t + 6, tris.begin() + static_cast<std::ptrdiff_t>(k));
      k += 6;
    }
  }
  ComputeVertexNormals(PositionOriginal, tris, normals);
  gridNormals_.Resize(LimitX, LimitY);

  // Both buffers start at rest, so the first swap exposes valid positions on either side.
  PositionPrimary = PositionOriginal;
  PositionSecondary = PositionOriginal;
  newPos = &PositionPrimary;

  std::vector<Constraint> slots(un * kMaxSpringsPerVertex);
  std::vector<int> counts(un, 0);
  for (int y = 0; y < LimitY; ++y) {
    for (int x = 0; x < LimitX; ++x) {
      const bool border = x == 0 || x == LimitX - 1 || y == 0 || y == LimitY - 1;
      VectorDataSet[static_cast<size_t>(vindex(x, y))] = VectorData(border);
      // Links run only towards higher x and y, so each pair is stored once, on its lower vertex.
      // These six calls fill kMaxSpringsPerVertex exactly; a seventh would spill into the next
      // vertex's slots unless that limit grows too.
      ConstraintAddition(slots, counts, x, y, x + 1, y, 1.0f);
      ConstraintAddition(slots, counts, x, y, x, y + 1, 1.0f);
      ConstraintAddition(slots, counts, x, y, x + 1, y + 1, 1.0f);
      ConstraintAddition(slots, counts, x, y, x + 2, y, 0.7f);
      ConstraintAddition(slots, counts, x, y, x, y + 2, 0.7f);
      ConstraintAddition(slots, counts, x, y, x + 2, y + 2, 0.7f);
    }
  }
  BuildRelaxOrder();
  BuildSprings(slots, counts);

  isRefractionAltered = false;
  CheckRefractionUV();

  if (ForcesOnInitiatingSlime) {
    for (int kick = 0; kick < 60; ++kick) {
      const Vector3 v(0, 0, Random::Range(-0.2f, 0.2f));
      // The margin keeps the four neighbours on the grid and off the pinned border: with 40
      // columns a centre lies between 3 and 37, its neighbours between 2 and 38. The smallest
      // allowed grid, 7 wide, still leaves the bounds 3 and 4.
      const int cx = Random::Range(3, LimitX - 3);
      const int cy = Random::Range(3, LimitY - 3);
      const int c = vindex(cx, cy);
      VectorDataSet[static_cast<size_t>(c)].velocity = v;
      for (int nb : {c + 1, c - 1, c + LimitX, c - LimitX}) VectorDataSet[static_cast<size_t>(nb)].velocity = v * 0.4f;
    }
  }
}

bool SlimeSheet::CheckRefractionUV() {
  // When refraction drops to 0 the flag is still set from the last pass, so one more pass runs and
  // writes coordinates without offsets. It then clears the flag, and later calls return at once.
  if (LevelOfRefraction == 0 && !isRefractionAltered) return false;
  const Vector3* p = newPos->data();
  for (int y = 0; y < LimitY; ++y) {
    for (int x = 0; x < LimitX; ++x) {
      const int i = vindex(x, y);
      // The offset follows the height step from the left neighbour: a rise of 0.05 at level 0.2
      // shifts the coordinate by 0.01. Column 0 has no left neighbour and gets no shift.
      const float bx = x > 0 ? (p[i].z - p[i - 1].z) * LevelOfRefraction : 0.0f;
      const float by = y > 0 ? (p[i].z - p[i - LimitX].z) * LevelOfRefraction : 0.0f;
      AllUVs[static_cast<size_t>(i)] = {(p[i].x + xSize / 2) / xSize - bx, (p[i].y + ySize / 2) / ySize - by};
    }
  }
  isRefractionAltered = LevelOfRefraction != 0;
  return true;
}

// Needs the frame's final positions in newPos, since both the normals and the refraction pass read
// them. The result reports only the texture coordinates; the normals are rewritten on every call.
bool SlimeSheet::RecalculateNormals() {
  gridNormals_.Compute(*newPos, normals);
  FaceNormalsToViewer(normals);
  return CheckRefractionUV();
}

}  // namespace gx
