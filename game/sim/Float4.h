// Four floats side by side, on SSE2 natively and wasm SIMD on the web, with only the operations
// the spring sweep needs. Each one is the exact IEEE operation on every lane (no fused,
// approximate or reassociated maths), so lane results equal the scalar code's bits.
#pragma once

#include <cstdint>

#include "engine/core/Math.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#define GX_FLOAT4 1
#elif defined(__wasm_simd128__)
#include "game/sim/Vec3Lanes.h"
#define GX_FLOAT4 1
#endif

#if defined(GX_FLOAT4)
namespace gx::f4 {

#if defined(__SSE2__)
using F4 = __m128;
[[gnu::always_inline]] inline F4 Load(const float* p) { return _mm_load_ps(p); }
[[gnu::always_inline]] inline F4 Load(const uint32_t* p) { return _mm_load_ps(reinterpret_cast<const float*>(p)); }
[[gnu::always_inline]] inline F4 LoadUnaligned(const void* p) { return _mm_loadu_ps(static_cast<const float*>(p)); }
[[gnu::always_inline]] inline void Store(float* p, F4 a) { _mm_store_ps(p, a); }
[[gnu::always_inline]] inline void Store(uint32_t* p, F4 a) { _mm_store_ps(reinterpret_cast<float*>(p), a); }
[[gnu::always_inline]] inline void StoreUnaligned(void* p, F4 a) { _mm_storeu_ps(static_cast<float*>(p), a); }
// A Vector3 in x, y, z and 0 in w, reading and writing its twelve bytes only.
[[gnu::always_inline]] inline F4 LoadXYZ(const Vector3& v) {
  const __m128 xy = _mm_castsi128_ps(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(&v.x)));
  return _mm_movelh_ps(xy, _mm_load_ss(&v.z));
}
[[gnu::always_inline]] inline void StoreXYZ(Vector3& v, F4 a) {
  _mm_storel_epi64(reinterpret_cast<__m128i*>(&v.x), _mm_castps_si128(a));
  _mm_store_ss(&v.z, _mm_movehl_ps(a, a));
}
[[gnu::always_inline]] inline F4 Splat(float v) { return _mm_set1_ps(v); }
[[gnu::always_inline]] inline F4 Bits(uint32_t v) { return _mm_castsi128_ps(_mm_set1_epi32(static_cast<int>(v))); }
[[gnu::always_inline]] inline F4 Add(F4 a, F4 b) { return _mm_add_ps(a, b); }
[[gnu::always_inline]] inline F4 Sub(F4 a, F4 b) { return _mm_sub_ps(a, b); }
[[gnu::always_inline]] inline F4 Mul(F4 a, F4 b) { return _mm_mul_ps(a, b); }
[[gnu::always_inline]] inline F4 Div(F4 a, F4 b) { return _mm_div_ps(a, b); }
[[gnu::always_inline]] inline F4 Sqrt(F4 a) { return _mm_sqrt_ps(a); }
[[gnu::always_inline]] inline F4 And(F4 a, F4 b) { return _mm_and_ps(a, b); }
[[gnu::always_inline]] inline F4 Xor(F4 a, F4 b) { return _mm_xor_ps(a, b); }
// a where the mask is set, else b.
[[gnu::always_inline]] inline F4 Select(F4 mask, F4 a, F4 b) {
  return _mm_or_ps(_mm_and_ps(mask, a), _mm_andnot_ps(mask, b));
}
[[gnu::always_inline]] inline F4 Greater(F4 a, F4 b) { return _mm_cmpgt_ps(a, b); }
// All ones in the lanes whose bits, masked, are not zero.
[[gnu::always_inline]] inline F4 AnyBits(F4 a, F4 mask) {
  const __m128i zero = _mm_cmpeq_epi32(_mm_castps_si128(_mm_and_ps(a, mask)), _mm_setzero_si128());
  return _mm_castsi128_ps(_mm_xor_si128(zero, _mm_set1_epi32(-1)));
}
[[gnu::always_inline]] inline bool AllSet(F4 mask) { return _mm_movemask_ps(mask) == 0xf; }
// Rows to columns.
[[gnu::always_inline]] inline void Transpose(F4& a, F4& b, F4& c, F4& d) { _MM_TRANSPOSE4_PS(a, b, c, d); }
#else
using F4 = v128_t;
[[gnu::always_inline]] inline F4 Load(const float* p) { return wasm_v128_load(p); }
[[gnu::always_inline]] inline F4 Load(const uint32_t* p) { return wasm_v128_load(p); }
[[gnu::always_inline]] inline F4 LoadUnaligned(const void* p) { return wasm_v128_load(p); }
[[gnu::always_inline]] inline void Store(float* p, F4 a) { wasm_v128_store(p, a); }
[[gnu::always_inline]] inline void Store(uint32_t* p, F4 a) { wasm_v128_store(p, a); }
[[gnu::always_inline]] inline void StoreUnaligned(void* p, F4 a) { wasm_v128_store(p, a); }
[[gnu::always_inline]] inline F4 LoadXYZ(const Vector3& v) { return lanes::Load(v); }
[[gnu::always_inline]] inline void StoreXYZ(Vector3& v, F4 a) { lanes::Store(v, a); }
[[gnu::always_inline]] inline F4 Splat(float v) { return wasm_f32x4_splat(v); }
[[gnu::always_inline]] inline F4 Bits(uint32_t v) { return wasm_i32x4_splat(static_cast<int32_t>(v)); }
[[gnu::always_inline]] inline F4 Add(F4 a, F4 b) { return wasm_f32x4_add(a, b); }
[[gnu::always_inline]] inline F4 Sub(F4 a, F4 b) { return wasm_f32x4_sub(a, b); }
[[gnu::always_inline]] inline F4 Mul(F4 a, F4 b) { return wasm_f32x4_mul(a, b); }
[[gnu::always_inline]] inline F4 Div(F4 a, F4 b) { return wasm_f32x4_div(a, b); }
[[gnu::always_inline]] inline F4 Sqrt(F4 a) { return wasm_f32x4_sqrt(a); }
[[gnu::always_inline]] inline F4 And(F4 a, F4 b) { return wasm_v128_and(a, b); }
[[gnu::always_inline]] inline F4 Xor(F4 a, F4 b) { return wasm_v128_xor(a, b); }
[[gnu::always_inline]] inline F4 Select(F4 mask, F4 a, F4 b) { return wasm_v128_bitselect(a, b, mask); }
[[gnu::always_inline]] inline F4 Greater(F4 a, F4 b) { return wasm_f32x4_gt(a, b); }
[[gnu::always_inline]] inline F4 AnyBits(F4 a, F4 mask) {
  return wasm_i32x4_ne(wasm_v128_and(a, mask), wasm_i32x4_splat(0));
}
[[gnu::always_inline]] inline bool AllSet(F4 mask) { return wasm_i32x4_all_true(mask); }
[[gnu::always_inline]] inline void Transpose(F4& a, F4& b, F4& c, F4& d) {
  const v128_t ab0 = wasm_i32x4_shuffle(a, b, 0, 4, 1, 5), ab1 = wasm_i32x4_shuffle(a, b, 2, 6, 3, 7);
  const v128_t cd0 = wasm_i32x4_shuffle(c, d, 0, 4, 1, 5), cd1 = wasm_i32x4_shuffle(c, d, 2, 6, 3, 7);
  a = wasm_i32x4_shuffle(ab0, cd0, 0, 1, 4, 5);
  b = wasm_i32x4_shuffle(ab0, cd0, 2, 3, 6, 7);
  c = wasm_i32x4_shuffle(ab1, cd1, 0, 1, 4, 5);
  d = wasm_i32x4_shuffle(ab1, cd1, 2, 3, 6, 7);
}
#endif

}  // namespace gx::f4
#endif
