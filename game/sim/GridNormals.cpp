/*
 * Computes the vertex normals of a grid in two passes over padded buffers. Resize has to run
 * first, because it sets the limits and lays out the buffers. Compute then stores two face normals
 * per cell, and each vertex sums the six faces around it and normalises the result. Where SIMD is
 * available, four cells or vertices go together and the scalar loops finish each row.
 */
#include "game/sim/GridNormals.h"

#include "game/sim/Vec3Lanes.h"

namespace gx {

namespace {

#if defined(__wasm_simd128__)
lanes::Four Sub(lanes::Four a, lanes::Four b) {
  return {wasm_f32x4_sub(a.x, b.x), wasm_f32x4_sub(a.y, b.y), wasm_f32x4_sub(a.z, b.z)};
}

lanes::Four Cross(lanes::Four a, lanes::Four b) {
  return {wasm_f32x4_sub(wasm_f32x4_mul(a.y, b.z), wasm_f32x4_mul(a.z, b.y)),
          wasm_f32x4_sub(wasm_f32x4_mul(a.z, b.x), wasm_f32x4_mul(a.x, b.z)),
          wasm_f32x4_sub(wasm_f32x4_mul(a.x, b.y), wasm_f32x4_mul(a.y, b.x))};
}

#endif

}  // namespace

void GridNormals::Resize(int limitX, int limitY) {
  limitX_ = limitX;
  limitY_ = limitY;
  // A row of limitX vertices has limitX - 1 cells, and one border cell on each side makes limitX +
  // 1. A grid of 4 by 3 vertices has 3 by 2 cells and 5 * 4 = 20 entries per buffer.
  width_ = limitX + 1;
  const size_t n = static_cast<size_t>(width_ * (limitY + 1));
  // Compute writes inside the border only, so this fill is what keeps the border zero from call to
  // call.
  for (std::vector<float>* b : {&lowX_, &lowY_, &lowZ_, &highX_, &highY_, &highZ_}) b->assign(n, 0.0f);
}

void GridNormals::Compute(std::span<const Vector3> positions, std::span<Vector3> normals) {
  const int lx = limitX_, w = width_;
  // Too few positions for the grid, or an output shorter than the input, leaves the normals
  // untouched.
  if (positions.size() < static_cast<size_t>(lx * limitY_) || normals.size() < positions.size()) return;
  const Vector3* p = positions.data();
  float *lx_ = lowX_.data(), *ly_ = lowY_.data(), *lz_ = lowZ_.data();
  float *hx_ = highX_.data(), *hy_ = highY_.data(), *hz_ = highZ_.data();

  // Faces: cell (x, y) lands at (x + 1, y + 1), leaving the border zero.
  for (int y = 0; y + 1 < limitY_; ++y) {
    int x = 0;
#if defined(__wasm_simd128__)
    auto put = [&](int at, lanes::Four lo, lanes::Four hi) {
      wasm_v128_store(lx_ + at, lo.x), wasm_v128_store(ly_ + at, lo.y), wasm_v128_store(lz_ + at, lo.z);
      wasm_v128_store(hx_ + at, hi.x), wasm_v128_store(hy_ + at, hi.y), wasm_v128_store(hz_ + at, hi.z);
    };
#endif
#if defined(__wasm_simd128__)
    for (; x + 4 <= lx - 1; x += 4) {
      const int a = x + y * lx;
      const lanes::Four p00 = lanes::LoadFour(p + a), p01 = lanes::LoadFour(p + a + lx),
                        p11 = lanes::LoadFour(p + a + lx + 1), p10 = lanes::LoadFour(p + a + 1);
      put((y + 1) * w + x + 1, Cross(Sub(p01, p00), Sub(p11, p00)), Cross(Sub(p10, p11), Sub(p00, p11)));
    }
#endif
    for (; x < lx - 1; ++x) {
      const int a = x + y * lx, at = (y + 1) * w + x + 1;
      // On a flat unit cell with corners (0,0), (0,1), (1,1) and (1,0), both products give z = -1,
      // so the two faces point the same way.
      const Vector3 lo = Vector3::Cross(p[a + lx] - p[a], p[a + lx + 1] - p[a]);
      const Vector3 hi = Vector3::Cross(p[a + 1] - p[a + lx + 1], p[a] - p[a + lx + 1]);
      lx_[at] = lo.x, ly_[at] = lo.y, lz_[at] = lo.z;
      hx_[at] = hi.x, hy_[at] = hi.y, hz_[at] = hi.z;
    }
  }

  // Vertex (x, y) in triangle order: both faces of cell (x-1, y-1), the low face of (x, y-1),
  // the high face of (x-1, y), both faces of (x, y).
  for (int y = 0; y < limitY_; ++y) {
    const int dl = y * w, c = (y + 1) * w;  // padded row of the cells below and of the vertex's own
    int x = 0;
#if defined(__wasm_simd128__)
    // Float addition depends on order, so these six adds must keep the same sequence as the scalar
    // sum below.
    auto gather = [&](const float* lo, const float* hi, int at) {
      v128_t s = wasm_f32x4_splat(0.0f);
      s = wasm_f32x4_add(s, wasm_v128_load(lo + dl + at));
      s = wasm_f32x4_add(s, wasm_v128_load(hi + dl + at));
      s = wasm_f32x4_add(s, wasm_v128_load(lo + dl + at + 1));
      s = wasm_f32x4_add(s, wasm_v128_load(hi + c + at));
      s = wasm_f32x4_add(s, wasm_v128_load(lo + c + at + 1));
      return wasm_f32x4_add(s, wasm_v128_load(hi + c + at + 1));
    };
    // The furthest load ends at padded column x + 4, which is at most lx, the right border.
    for (; x + 4 <= lx; x += 4)
      lanes::StoreFour(&normals[static_cast<size_t>(x + y * lx)],
                       lanes::Normalized({gather(lx_, hx_, x), gather(ly_, hy_, x), gather(lz_, hz_, x)}));
#endif
    for (; x < lx; ++x) {
      auto one = [&](const float* lo, const float* hi) {
        return ((((((0.0f + lo[dl + x]) + hi[dl + x]) + lo[dl + x + 1]) + hi[c + x]) + lo[c + x + 1]) + hi[c + x + 1]);
      };
      Vector3& n = normals[static_cast<size_t>(x + y * lx)];
      n = Vector3(one(lx_, hx_), one(ly_, hy_), one(lz_, hz_)).normalized();
    }
  }
}

}  // namespace gx
