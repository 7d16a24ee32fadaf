// Vector3 buffers read and written as wasm SIMD lanes (x, y, z, and a w lane that is never
// stored), for the per-vertex passes of the web build. Every lane runs the same IEEE operation
// the scalar code runs on that component, so results keep their bits.
#pragma once

#if defined(__wasm_simd128__)
#include <wasm_simd128.h>

#include "engine/core/Math.h"

namespace gx::lanes {

// Twelve bytes only: a 16-byte load could run past the end of the buffer.
inline v128_t Load(const Vector3& v) { return wasm_v128_load32_lane(&v.z, wasm_v128_load64_zero(&v.x), 2); }
inline void Store(Vector3& v, v128_t a) {
  wasm_v128_store64_lane(&v.x, a, 0);
  wasm_v128_store32_lane(&v.z, a, 2);
}

// Four consecutive vectors (48 bytes) as one register per component.
struct Four {
  v128_t x, y, z;
};
inline Four LoadFour(const Vector3* v) {
  const float* f = &v->x;
  const v128_t a = wasm_v128_load(f), b = wasm_v128_load(f + 4), c = wasm_v128_load(f + 8);
  // a = x0 y0 z0 x1, b = y1 z1 x2 y2, c = z2 x3 y3 z3
  const v128_t x = wasm_i32x4_shuffle(wasm_i32x4_shuffle(a, b, 0, 3, 6, 6), c, 0, 1, 2, 5);
  const v128_t y = wasm_i32x4_shuffle(wasm_i32x4_shuffle(a, b, 1, 4, 7, 7), c, 0, 1, 2, 6);
  const v128_t z = wasm_i32x4_shuffle(wasm_i32x4_shuffle(a, b, 2, 5, 5, 5), c, 0, 1, 4, 7);
  return {x, y, z};
}
inline void StoreFour(Vector3* v, Four s) {
  float* f = &v->x;
  const v128_t xy = wasm_i32x4_shuffle(s.x, s.y, 0, 4, 1, 5);                                      // x0 y0 x1 y1
  const v128_t a = wasm_i32x4_shuffle(xy, s.z, 0, 1, 4, 2);                                        // x0 y0 z0 x1
  const v128_t b = wasm_i32x4_shuffle(wasm_i32x4_shuffle(s.y, s.z, 1, 5, 2, 6), s.x, 0, 1, 6, 2);  // y1 z1 x2 y2
  const v128_t c = wasm_i32x4_shuffle(wasm_i32x4_shuffle(s.z, s.x, 2, 7, 3, 3), s.y, 0, 1, 7, 3);  // z2 x3 y3 z3
  wasm_v128_store(f, a);
  wasm_v128_store(f + 4, b);
  wasm_v128_store(f + 8, c);
}

// Four vectors at once, each as Vector3::normalized() gives it.
inline Four Normalized(Four n) {
  const v128_t m = wasm_f32x4_sqrt(
      wasm_f32x4_add(wasm_f32x4_add(wasm_f32x4_mul(n.x, n.x), wasm_f32x4_mul(n.y, n.y)), wasm_f32x4_mul(n.z, n.z)));
  const v128_t keep = wasm_f32x4_gt(m, wasm_f32x4_splat(1e-5f));
  return {wasm_v128_and(wasm_f32x4_div(n.x, m), keep), wasm_v128_and(wasm_f32x4_div(n.y, m), keep),
          wasm_v128_and(wasm_f32x4_div(n.z, m), keep)};
}

}  // namespace gx::lanes
#endif
