// Fingers that hold still and keep touching (a half-sunk coin or gem, a finger at rest) move no
// vertex sideways, so the bounds of each tile of the grid stay true for the next such finger:
// only the tiles within its reach are visited, and the new positions are written once all are
// known, as if from a copy of the old ones. A standing bubble in reach goes the full way (its pop
// writes the old positions). Tiles four vertices wide go a row of four at a time, every lane with
// the scalar code's own operations; the full pass over every vertex is the reference.
#include <algorithm>
#include <cmath>
#include <span>

#include "game/sim/Float4.h"
#include "game/sim/SlimeSheet.h"

namespace gx {

namespace {
#if defined(GX_FLOAT4)
// Above this the sigmoid's exponential is at least 3, so the weight is at most 0.25 and the
// vertex is not touched, whatever the last bit of the exponential.
constexpr float kSurelyUntouched = 1.1f;

// All ones in lane k where bit k of the index is set.
alignas(16) constexpr uint32_t kLaneMasks[16][4] = {
    {0, 0, 0, 0},     {~0u, 0, 0, 0},     {0, ~0u, 0, 0},     {~0u, ~0u, 0, 0},    {0, 0, ~0u, 0},   {~0u, 0, ~0u, 0},
    {0, ~0u, ~0u, 0}, {~0u, ~0u, ~0u, 0}, {0, 0, 0, ~0u},     {~0u, 0, 0, ~0u},    {0, ~0u, 0, ~0u}, {~0u, ~0u, 0, ~0u},
    {0, 0, ~0u, ~0u}, {~0u, 0, ~0u, ~0u}, {0, ~0u, ~0u, ~0u}, {~0u, ~0u, ~0u, ~0u}};

// Bit k set where box k of four is within reach of the finger (or holds a vertex off the numbers).
unsigned NearBoxes(const float* minX, const float* maxX, const float* minY, const float* maxY, const uint32_t* finite,
                   f4::F4 fx, f4::F4 fy, f4::F4 reach2) {
  using namespace f4;
  const F4 dx = Max(Max(Sub(LoadUnaligned(minX), fx), Sub(fx, LoadUnaligned(maxX))), Zero());
  const F4 dy = Max(Max(Sub(LoadUnaligned(minY), fy), Sub(fy, LoadUnaligned(maxY))), Zero());
  return ~Bitmask(And(Greater(Add(Mul(dx, dx), Mul(dy, dy)), reach2), LoadUnaligned(finite))) & 0xfu;
}
#endif
}  // namespace

void SlimeSheet::BuildTiles() {
  const Vector3* p = newPos->data();
  tilesX_ = (LimitX - 2 + kTile - 1) / kTile;
  tileCount_ = tilesX_ * ((LimitY - 2 + kTile - 1) / kTile);
  // Padded to whole groups of four with boxes no finger reaches.
  const size_t padded = static_cast<size_t>((tileCount_ + 3) / 4 * 4);
  for (BoxBounds* b : {&tiles_, &tileRows_}) {
    const size_t n = b == &tiles_ ? padded : static_cast<size_t>(tileCount_ * kTile);
    b->minX.assign(n, INFINITY), b->maxX.assign(n, -INFINITY);
    b->minY.assign(n, INFINITY), b->maxY.assign(n, -INFINITY);
    b->finite.assign(n, ~0u);
  }
  auto add = [](BoxBounds& b, size_t k, Vector3 v) {
    if (!std::isfinite(v.x) || !std::isfinite(v.y)) b.finite[k] = 0;
    b.minX[k] = std::min(b.minX[k], v.x), b.maxX[k] = std::max(b.maxX[k], v.x);
    b.minY[k] = std::min(b.minY[k], v.y), b.maxY[k] = std::max(b.maxY[k], v.y);
  };
#if defined(GX_FLOAT4)
  // The positions one buffer per component as well, which the rows of four read without shuffles.
  const size_t n = static_cast<size_t>(VertexCount());
  for (std::vector<float>* c : {&soaX_, &soaY_, &soaZ_}) c->resize(n);
  touchedRows_.resize(static_cast<size_t>(tileCount_ * kTile));  // a finger meets each row at most once
  size_t k = 0;
  for (; k + 4 <= n; k += 4) {
    const f4::Three q = f4::LoadFour(p + k);
    f4::StoreUnaligned(&soaX_[k], q.x), f4::StoreUnaligned(&soaY_[k], q.y), f4::StoreUnaligned(&soaZ_[k], q.z);
  }
  for (; k < n; ++k) soaX_[k] = p[k].x, soaY_[k] = p[k].y, soaZ_[k] = p[k].z;
#endif
  for (int y = 1; y < LimitY - 1; ++y)
    for (int x = 1; x < LimitX - 1; ++x) {
      const size_t t = static_cast<size_t>((y - 1) / kTile * tilesX_ + (x - 1) / kTile);
      const size_t row = t * kTile + static_cast<size_t>((y - 1) % kTile);
#if defined(GX_FLOAT4)
      // A whole row of a tile at once; where a vertex is off the numbers the bounds mean nothing.
      if ((x - 1) % kTile == 0 && x + 4 <= LimitX - 1) {
        using namespace f4;
        const size_t i = static_cast<size_t>(vindex(x, y));
        const Three v = {LoadUnaligned(&soaX_[i]), LoadUnaligned(&soaY_[i]), Zero()};
        auto low = [](F4 a) {
          a = Min(a, Shuffle<2, 3, 0, 1>(a, a));
          return Min(a, Shuffle<1, 0, 3, 2>(a, a));
        };
        auto high = [](F4 a) {
          a = Max(a, Shuffle<2, 3, 0, 1>(a, a));
          return Max(a, Shuffle<1, 0, 3, 2>(a, a));
        };
        alignas(16) float b[4][4];
        Store(b[0], low(v.x)), Store(b[1], high(v.x)), Store(b[2], low(v.y)), Store(b[3], high(v.y));
        BoxBounds& r = tileRows_;
        r.minX[row] = b[0][0], r.maxX[row] = b[1][0], r.minY[row] = b[2][0], r.maxY[row] = b[3][0];
        // x - x is 0 only for a finite x.
        r.finite[row] = AllSet(And(LessEqual(Sub(v.x, v.x), Zero()), LessEqual(Sub(v.y, v.y), Zero()))) ? ~0u : 0;
        x += 3;
        continue;
      }
#endif
      add(tileRows_, row, p[vindex(x, y)]);
    }
  // A tile's bounds are those of its rows.
  for (size_t t = 0; t < static_cast<size_t>(tileCount_); ++t)
    for (size_t row = t * kTile; row < (t + 1) * kTile; ++row) {
      const BoxBounds& r = tileRows_;
      BoxBounds& b = tiles_;
      b.finite[t] &= r.finite[row];
      b.minX[t] = std::min(b.minX[t], r.minX[row]), b.maxX[t] = std::max(b.maxX[t], r.maxX[row]);
      b.minY[t] = std::min(b.minY[t], r.minY[row]), b.maxY[t] = std::max(b.maxY[t], r.maxY[row]);
    }
  tilesValid_ = true;
}

bool SlimeSheet::TouchStill(Vector3 fingerPos) {
  if (!tilesValid_) BuildTiles();
  const Vector3* p = newPos->data();
  const float reach = TouchRadius * 1.01f + 1e-6f;
  touched_.clear();
  rowCount_ = 0;
  int t = 0;
#if defined(GX_FLOAT4)
  // A finger off the sheet's numbers visits every tile, as the scalar test does.
  if (std::isfinite(fingerPos.x) && std::isfinite(fingerPos.y)) {
    using namespace f4;
    const F4 fx = Splat(fingerPos.x), fy = Splat(fingerPos.y), reach2 = Splat(reach * reach);
    const BoxBounds &b = tiles_, &r = tileRows_;
    for (; t < tileCount_; t += 4)
      for (unsigned near = NearBoxes(&b.minX[size_t(t)], &b.maxX[size_t(t)], &b.minY[size_t(t)], &b.maxY[size_t(t)],
                                     &b.finite[size_t(t)], fx, fy, reach2);
           near; near &= near - 1) {
        // Then the rows of the tile, the same way.
        const size_t n = static_cast<size_t>(t + __builtin_ctz(near)), k = n * kTile;
        const unsigned rows = NearBoxes(&r.minX[k], &r.maxX[k], &r.minY[k], &r.maxY[k], &r.finite[k], fx, fy, reach2);
        if (rows && !TouchTile(static_cast<int>(n), fingerPos, rows)) return false;
      }
  }
#endif
  for (; t < tileCount_; ++t) {
    const size_t u = static_cast<size_t>(t);
    const float dx = std::max({tiles_.minX[u] - fingerPos.x, fingerPos.x - tiles_.maxX[u], 0.0f});
    const float dy = std::max({tiles_.minY[u] - fingerPos.y, fingerPos.y - tiles_.maxY[u], 0.0f});
    if (tiles_.finite[u] && dx * dx + dy * dy > reach * reach) continue;
    if (!TouchTile(t, fingerPos, 0xfu)) return false;
  }
#if defined(GX_FLOAT4)
  if (!FinishRows()) return false;
#endif

  for (TouchedVertex& v : touched_) {
    VectorData& d = VectorDataSet[static_cast<size_t>(v.i)];
    if (d.isBubble) {
      v.i = -1;
      continue;
    }
    d.isCurFixed = FixParticleAtTouchPoint;
    v.at = TouchedPosition(v.i, p[v.i], v.w, Vector3::zero(), p);
  }
  Vector3* out = newPos->data();
#if defined(GX_FLOAT4)
  for (TouchedRow& r : std::span(touchedRows_.data(), rowCount_)) {
    for (unsigned l = r.lanes; l; l &= l - 1) {
      const int k = __builtin_ctz(l);
      VectorData& d = VectorDataSet[static_cast<size_t>(r.i + k)];
      if (d.isBubble) {
        r.lanes &= ~(1u << k);
        continue;
      }
      d.isCurFixed = FixParticleAtTouchPoint;
      out[r.i + k] = {r.x[k], r.y[k], r.z[k]};
    }
    // The rows share no vertex, so each keeps the old values of the lanes it does not touch.
    using namespace f4;
    const size_t u = static_cast<size_t>(r.i);
    const F4 mask = Load(kLaneMasks[r.lanes]);
    StoreUnaligned(&soaX_[u], Select(mask, Load(r.x), LoadUnaligned(&soaX_[u])));
    StoreUnaligned(&soaY_[u], Select(mask, Load(r.y), LoadUnaligned(&soaY_[u])));
    StoreUnaligned(&soaZ_[u], Select(mask, Load(r.z), LoadUnaligned(&soaZ_[u])));
  }
#endif
  for (const TouchedVertex& v : touched_) {
    if (v.i < 0) continue;
    out[v.i] = v.at;
#if defined(GX_FLOAT4)
    const size_t u = static_cast<size_t>(v.i);
    soaX_[u] = v.at.x, soaY_[u] = v.at.y, soaZ_[u] = v.at.z;
#endif
  }
  return true;
}

bool SlimeSheet::TouchTile(int t, Vector3 fingerPos, unsigned rows) {
  const Vector3* p = newPos->data();
  const int tx = t % tilesX_, ty = t / tilesX_;
  const int x0 = 1 + tx * kTile, x1 = std::min(LimitX - 1, x0 + kTile);
  for (int y = 1 + ty * kTile; y < std::min(LimitY - 1, 1 + (ty + 1) * kTile); ++y) {
    if (!(rows >> (y - 1 - ty * kTile) & 1)) continue;
#if defined(GX_FLOAT4)
    static_assert(kTile == 4);
    if (x1 - x0 == 4) {
      ReachRow(vindex(x0, y), fingerPos);
      continue;
    }
#endif
    for (int x = x0; x < x1; ++x) {
      const int i = vindex(x, y);
      const float w = TouchWeight(p[i], fingerPos);
      if (w <= 0.25f) continue;  // a NaN weight is in reach, as in the full pass
      if (VectorDataSet[static_cast<size_t>(i)].childBubbles) return false;
      touched_.push_back({i, w, Vector3::zero()});
    }
  }
  return true;
}

#if defined(GX_FLOAT4)
// TouchWeight four lanes at a time, up to its exponential: the row is kept with the exponents of
// the lanes that may be touched. The exponentials and the rest follow for all rows together in
// FinishRows, so that the long divisions and calls of one row overlap those of the next.
void SlimeSheet::ReachRow(int i, Vector3 fingerPos) {
  using namespace f4;
  const size_t u = static_cast<size_t>(i);
  const F4 dx = Sub(LoadUnaligned(&soaX_[u]), Splat(fingerPos.x)),
           dy = Sub(LoadUnaligned(&soaY_[u]), Splat(fingerPos.y));
  const F4 d2 = Add(Mul(dx, dx), Mul(dy, dy)), radius2 = Splat(TouchRadius * TouchRadius);
  // Most rows of a tile in reach are out of reach: a margin of 0.1 % on the division tells them
  // without it.
  if (AllSet(Greater(d2, Mul(radius2, Splat(1.001f))))) return;
  const F4 r2 = Div(d2, radius2);
  const F4 exponent = Mul(Splat(-9), Sub(Mul(Sub(Splat(1), Sqrt(r2)), Splat(TouchPower + 1)), Splat(0.5f)));
  const unsigned maybe = ~Bitmask(Or(Greater(r2, Splat(1)), Greater(exponent, Splat(kSurelyUntouched)))) & 0xfu;
  if (!maybe) return;
  TouchedRow& row = touchedRows_[rowCount_++];
  row.i = i;
  row.lanes = maybe;
  StoreUnaligned(row.w, exponent);
}

bool SlimeSheet::FinishRows() {
  using namespace f4;
  const std::span<TouchedRow> rows(touchedRows_.data(), rowCount_);
  for (TouchedRow& row : rows)
    for (int k = 0; k < 4; ++k) row.w[k] = row.lanes >> k & 1 ? std::exp(row.w[k]) : INFINITY;  // 1 / (1 + inf) = 0
  const Vector3* p = newPos->data();
  const bool guards = static_cast<int>(reverseTriFixLevel) >= 50;
  const float rx = RelativeMovementFactor * xSize, ry = RelativeMovementFactor * ySize;
  const F4 limX = Splat(rx * rx), limY = Splat(ry * ry), strength = Splat(TouchPressStrength);
  for (TouchedRow& row : rows) {
    const int i = row.i;
    const F4 w = Div(Splat(1), Add(Splat(1), LoadUnaligned(row.w)));
    row.lanes = ~Bitmask(LessEqual(w, Splat(0.25f))) & 0xfu;  // a NaN weight is in reach
    for (unsigned l = row.lanes; l; l &= l - 1)
      if (VectorDataSet[static_cast<size_t>(i + __builtin_ctz(l))].childBubbles) return false;
    if (!row.lanes) continue;
    if (guards) {  // the flip guards go one vertex at a time
      StoreUnaligned(row.w, w);
      for (unsigned l = row.lanes; l; l &= l - 1) {
        const int k = __builtin_ctz(l);
        const Vector3 at = TouchedPosition(i + k, p[i + k], row.w[k], Vector3::zero(), p);
        row.x[k] = at.x, row.y[k] = at.y, row.z[k] = at.z;
      }
      continue;
    }
    // TouchedPosition without the flip guards, for a finger that did not move.
    auto at = [&](int v) {
      const size_t u = static_cast<size_t>(v);
      return Three{LoadUnaligned(&soaX_[u]), LoadUnaligned(&soaY_[u]), LoadUnaligned(&soaZ_[u])};
    };
    const Three pos = at(i), R = at(i + 1), L = at(i - 1), U = at(i + LimitX), D = at(i - LimitX);
    const F4 cx = Add(pos.x, Mul(w, Zero())), cy = Add(pos.y, Mul(w, Zero()));
    auto sq2 = [&](const Three& o) {
      const F4 ox = Sub(cx, o.x), oy = Sub(cy, o.y);
      return Add(Mul(ox, ox), Mul(oy, oy));
    };
    const F4 back =
        Or(Or(Greater(sq2(R), limX), Greater(sq2(L), limX)), Or(Greater(sq2(U), limY), Greater(sq2(D), limY)));
    const F4 a = Mul(Mul(Add(Mul(Splat(0.5f), w), Splat(0.5f)), Splat(3.4f)), strength);
    const F4 b = Add(pos.z, Mul(w, strength));
    // std::min(a, b) is b < a ? b : a; std::max(a, b) is a < b ? b : a.
    const F4 t = TouchPressStrength > 0 ? Select(Greater(a, b), b, a) : Select(Greater(b, a), b, a);
    const F4 z1 = Add(t, Mul(Splat(0.7f), Sub(pos.z, t)));
    const F4 cz = Div(Add(Add(Add(Add(Mul(Splat(6), z1), R.z), L.z), U.z), D.z), Splat(10));
    Store(row.x, Select(back, pos.x, cx)), Store(row.y, Select(back, pos.y, cy)), Store(row.z, cz);
  }
  return true;
}
#endif

}  // namespace gx
