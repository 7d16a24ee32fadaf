/*
 * Computes the normals of a regular vertex grid in two passes. The first stores the cross products
 * of both triangles of each cell in six padded buffers; the second adds up the six faces around
 * each vertex and normalises the sum. Resize must come first, as Compute takes its dimensions and
 * buffers from it. The buffers are kept between calls, so Compute allocates nothing.
 */
#include "game/sim/GridNormals.h"

#include "game/sim/Float4.h"

namespace gx {

void GridNormals::Resize(int limitX, int limitY) {
  limitX_ = limitX;
  limitY_ = limitY;
  // Five vertices in a row make four cells, plus a zero cell at each end: six.
  width_ = limitX + 1;
  const size_t n = static_cast<size_t>(width_ * (limitY + 1));
  for (std::vector<float>* b : {&lowX_, &lowY_, &lowZ_, &highX_, &highY_, &highZ_}) b->assign(n, 0.0f);
}

void GridNormals::Compute(std::span<const Vector3> positions, std::span<Vector3> normals) {
  const int lx = limitX_, w = width_;
  // On buffers that are too small the normals are left as they were.
  if (positions.size() < static_cast<size_t>(lx * limitY_) || normals.size() < positions.size()) return;
  const Vector3* p = positions.data();
  float *lx_ = lowX_.data(), *ly_ = lowY_.data(), *lz_ = lowZ_.data();
  float *hx_ = highX_.data(), *hy_ = highY_.data(), *hz_ = highZ_.data();

  // Faces: cell (x, y) lands at (x + 1, y + 1), leaving the border zero.
  for (int y = 0; y + 1 < limitY_; ++y) {
    int x = 0;
#if defined(GX_FLOAT4)
    // The last block may read up to vertex x + 4, hence the bound. With ten vertices there are
    // nine cells: two blocks, then one cell in the scalar loop.
    for (; x + 4 <= lx - 1; x += 4) {
      using namespace f4;
      const int a = x + y * lx, at = (y + 1) * w + x + 1;
      const Three p00 = LoadFour(p + a), p01 = LoadFour(p + a + lx), p11 = LoadFour(p + a + lx + 1),
                  p10 = LoadFour(p + a + 1);
      const Three lo = Cross(Sub(p01, p00), Sub(p11, p00)), hi = Cross(Sub(p10, p11), Sub(p00, p11));
      StoreUnaligned(lx_ + at, lo.x), StoreUnaligned(ly_ + at, lo.y), StoreUnaligned(lz_ + at, lo.z);
      StoreUnaligned(hx_ + at, hi.x), StoreUnaligned(hy_ + at, hi.y), StoreUnaligned(hz_ + at, hi.z);
    }
#endif
    for (; x < lx - 1; ++x) {
      const int a = x + y * lx, at = (y + 1) * w + x + 1;
      const Vector3 lo = Vector3::Cross(p[a + lx] - p[a], p[a + lx + 1] - p[a]);
      const Vector3 hi = Vector3::Cross(p[a + 1] - p[a + lx + 1], p[a] - p[a + lx + 1]);
      lx_[at] = lo.x, ly_[at] = lo.y, lz_[at] = lo.z;
      hx_[at] = hi.x, hy_[at] = hi.y, hz_[at] = hi.z;
    }
  }

  // Vertex (x, y) in triangle order: both faces of cell (x-1, y-1), the low face of (x, y-1),
  // the high face of (x-1, y), both faces of (x, y).
  for (int y = 0; y < limitY_; ++y) {
    // The padding shifts cells by one, so index x holds the cell to the left of the vertex and x +
    // 1 its own. Edge vertices read zeros there and need no special case.
    const int dl = y * w, c = (y + 1) * w;  // padded row of the cells below and of the vertex's own
    int x = 0;
#if defined(GX_FLOAT4)
    for (; x + 4 <= lx; x += 4) {
      using namespace f4;
      auto gather = [&](const float* lo, const float* hi) {
        F4 s = Zero();
        s = Add(s, LoadUnaligned(lo + dl + x));
        s = Add(s, LoadUnaligned(hi + dl + x));
        s = Add(s, LoadUnaligned(lo + dl + x + 1));
        s = Add(s, LoadUnaligned(hi + c + x));
        s = Add(s, LoadUnaligned(lo + c + x + 1));
        return Add(s, LoadUnaligned(hi + c + x + 1));
      };
      StoreFour(&normals[static_cast<size_t>(x + y * lx)],
                Normalized({gather(lx_, hx_), gather(ly_, hy_), gather(lz_, hz_)}));
    }
#endif
    for (; x < lx; ++x) {
      auto one = [&](const float* lo, const float* hi) {
        // Float sums depend on their order, so this must add in the same order as gather above.
        return ((((((0.0f + lo[dl + x]) + hi[dl + x]) + lo[dl + x + 1]) + hi[c + x]) + lo[c + x + 1]) + hi[c + x + 1]);
      };
      Vector3& n = normals[static_cast<size_t>(x + y * lx)];
      n = Vector3(one(lx_, hx_), one(ly_, hy_), one(lz_, hz_)).normalized();
    }
  }
}

}  // namespace gx
