// Four floats side by side: the one vector layer every kernel of the sheet is written over, on
// SSE2 (x86-64), NEON (AArch64) and wasm SIMD. Each operation is the exact IEEE operation on every
// lane (no fused, approximate or reassociated maths), so lane results equal the scalar code's bits.
// Without any of the three (the web's module for browsers without SIMD) GX_FLOAT4 stays undefined
// and the kernels run their scalar code, which is also their reference.
//
// A few inline functions of our own rather than a general SIMD library: the kernels need about
// thirty operations, each must be the plain IEEE one, and the shuffles are written once for all
// three targets with the compilers' own vector shuffle.
#pragma once

#include <cstdint>

#include "engine/core/Math.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#define GX_FLOAT4 1
#elif defined(__aarch64__) && defined(__ARM_NEON)
#include <arm_neon.h>
#define GX_FLOAT4 1
#elif defined(__wasm_simd128__)
#include <wasm_simd128.h>
#define GX_FLOAT4 1
#endif

#if defined(GX_FLOAT4)
namespace gx::f4 {

#define GX_F4 [[gnu::always_inline]] inline

#if defined(__SSE2__)
using F4 = __m128;
GX_F4 F4 Load(const float* p) { return _mm_load_ps(p); }
GX_F4 F4 Load(const uint32_t* p) { return _mm_load_ps(reinterpret_cast<const float*>(p)); }
GX_F4 F4 LoadUnaligned(const void* p) { return _mm_loadu_ps(static_cast<const float*>(p)); }
GX_F4 void Store(float* p, F4 a) { _mm_store_ps(p, a); }
GX_F4 void Store(uint32_t* p, F4 a) { _mm_store_ps(reinterpret_cast<float*>(p), a); }
GX_F4 void StoreUnaligned(void* p, F4 a) { _mm_storeu_ps(static_cast<float*>(p), a); }
// A Vector3 in x, y, z and 0 in w, reading and writing its twelve bytes only.
GX_F4 F4 LoadXYZ(const Vector3& v) {
  const __m128 xy = _mm_castsi128_ps(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(&v.x)));
  return _mm_movelh_ps(xy, _mm_load_ss(&v.z));
}
GX_F4 void StoreXYZ(Vector3& v, F4 a) {
  _mm_storel_epi64(reinterpret_cast<__m128i*>(&v.x), _mm_castps_si128(a));
  _mm_store_ss(&v.z, _mm_movehl_ps(a, a));
}
GX_F4 F4 Splat(float v) { return _mm_set1_ps(v); }
GX_F4 F4 Bits(uint32_t v) { return _mm_castsi128_ps(_mm_set1_epi32(static_cast<int>(v))); }
GX_F4 F4 Add(F4 a, F4 b) { return _mm_add_ps(a, b); }
GX_F4 F4 Sub(F4 a, F4 b) { return _mm_sub_ps(a, b); }
GX_F4 F4 Mul(F4 a, F4 b) { return _mm_mul_ps(a, b); }
GX_F4 F4 Div(F4 a, F4 b) { return _mm_div_ps(a, b); }
GX_F4 F4 Sqrt(F4 a) { return _mm_sqrt_ps(a); }
GX_F4 F4 And(F4 a, F4 b) { return _mm_and_ps(a, b); }
GX_F4 F4 Or(F4 a, F4 b) { return _mm_or_ps(a, b); }
GX_F4 F4 Xor(F4 a, F4 b) { return _mm_xor_ps(a, b); }
// Either where neither is a NaN.
GX_F4 F4 Max(F4 a, F4 b) { return _mm_max_ps(a, b); }
GX_F4 F4 Min(F4 a, F4 b) { return _mm_min_ps(a, b); }
// a where the mask is set, else b.
GX_F4 F4 Select(F4 mask, F4 a, F4 b) { return _mm_or_ps(_mm_and_ps(mask, a), _mm_andnot_ps(mask, b)); }
// Masks: all ones in a lane where the comparison holds (false for a NaN).
GX_F4 F4 Greater(F4 a, F4 b) { return _mm_cmpgt_ps(a, b); }
GX_F4 F4 LessEqual(F4 a, F4 b) { return _mm_cmple_ps(a, b); }
// All ones in the lanes whose bits, masked, are not zero.
GX_F4 F4 AnyBits(F4 a, F4 mask) {
  const __m128i zero = _mm_cmpeq_epi32(_mm_castps_si128(_mm_and_ps(a, mask)), _mm_setzero_si128());
  return _mm_castsi128_ps(_mm_xor_si128(zero, _mm_set1_epi32(-1)));
}
GX_F4 bool AllSet(F4 mask) { return _mm_movemask_ps(mask) == 0xf; }
GX_F4 bool AnySet(F4 mask) { return _mm_movemask_ps(mask) != 0; }
// Bit k set where lane k of the mask is.
GX_F4 unsigned Bitmask(F4 mask) { return static_cast<unsigned>(_mm_movemask_ps(mask)); }
#elif defined(__aarch64__)
using F4 = float32x4_t;
GX_F4 uint32x4_t U(F4 a) { return vreinterpretq_u32_f32(a); }
GX_F4 F4 F(uint32x4_t a) { return vreinterpretq_f32_u32(a); }
GX_F4 F4 Load(const float* p) { return vld1q_f32(p); }
GX_F4 F4 Load(const uint32_t* p) { return F(vld1q_u32(p)); }
GX_F4 F4 LoadUnaligned(const void* p) { return vld1q_f32(static_cast<const float*>(p)); }
GX_F4 void Store(float* p, F4 a) { vst1q_f32(p, a); }
GX_F4 void Store(uint32_t* p, F4 a) { vst1q_u32(p, U(a)); }
GX_F4 void StoreUnaligned(void* p, F4 a) { vst1q_f32(static_cast<float*>(p), a); }
GX_F4 F4 LoadXYZ(const Vector3& v) { return vcombine_f32(vld1_f32(&v.x), vld1_lane_f32(&v.z, vdup_n_f32(0), 0)); }
GX_F4 void StoreXYZ(Vector3& v, F4 a) {
  vst1_f32(&v.x, vget_low_f32(a));
  vst1q_lane_f32(&v.z, a, 2);
}
GX_F4 F4 Splat(float v) { return vdupq_n_f32(v); }
GX_F4 F4 Bits(uint32_t v) { return F(vdupq_n_u32(v)); }
GX_F4 F4 Add(F4 a, F4 b) { return vaddq_f32(a, b); }
GX_F4 F4 Sub(F4 a, F4 b) { return vsubq_f32(a, b); }
GX_F4 F4 Mul(F4 a, F4 b) { return vmulq_f32(a, b); }
GX_F4 F4 Div(F4 a, F4 b) { return vdivq_f32(a, b); }
GX_F4 F4 Sqrt(F4 a) { return vsqrtq_f32(a); }
GX_F4 F4 And(F4 a, F4 b) { return F(vandq_u32(U(a), U(b))); }
GX_F4 F4 Or(F4 a, F4 b) { return F(vorrq_u32(U(a), U(b))); }
GX_F4 F4 Xor(F4 a, F4 b) { return F(veorq_u32(U(a), U(b))); }
GX_F4 F4 Max(F4 a, F4 b) { return vmaxq_f32(a, b); }
GX_F4 F4 Min(F4 a, F4 b) { return vminq_f32(a, b); }
GX_F4 F4 Select(F4 mask, F4 a, F4 b) { return vbslq_f32(U(mask), a, b); }
GX_F4 F4 Greater(F4 a, F4 b) { return F(vcgtq_f32(a, b)); }
GX_F4 F4 LessEqual(F4 a, F4 b) { return F(vcleq_f32(a, b)); }
GX_F4 F4 AnyBits(F4 a, F4 mask) { return F(vtstq_u32(U(a), U(mask))); }
GX_F4 bool AllSet(F4 mask) { return vminvq_u32(U(mask)) == ~0u; }
GX_F4 bool AnySet(F4 mask) { return vmaxvq_u32(U(mask)) != 0; }
GX_F4 unsigned Bitmask(F4 mask) {
  const uint32x4_t bit = {1, 2, 4, 8};
  return vaddvq_u32(vandq_u32(U(mask), bit));
}
#else
using F4 = v128_t;
GX_F4 F4 Load(const float* p) { return wasm_v128_load(p); }
GX_F4 F4 Load(const uint32_t* p) { return wasm_v128_load(p); }
GX_F4 F4 LoadUnaligned(const void* p) { return wasm_v128_load(p); }
GX_F4 void Store(float* p, F4 a) { wasm_v128_store(p, a); }
GX_F4 void Store(uint32_t* p, F4 a) { wasm_v128_store(p, a); }
GX_F4 void StoreUnaligned(void* p, F4 a) { wasm_v128_store(p, a); }
// Twelve bytes only: a 16-byte load could run past the end of the buffer.
GX_F4 F4 LoadXYZ(const Vector3& v) { return wasm_v128_load32_lane(&v.z, wasm_v128_load64_zero(&v.x), 2); }
GX_F4 void StoreXYZ(Vector3& v, F4 a) {
  wasm_v128_store64_lane(&v.x, a, 0);
  wasm_v128_store32_lane(&v.z, a, 2);
}
GX_F4 F4 Splat(float v) { return wasm_f32x4_splat(v); }
GX_F4 F4 Bits(uint32_t v) { return wasm_i32x4_splat(static_cast<int32_t>(v)); }
GX_F4 F4 Add(F4 a, F4 b) { return wasm_f32x4_add(a, b); }
GX_F4 F4 Sub(F4 a, F4 b) { return wasm_f32x4_sub(a, b); }
GX_F4 F4 Mul(F4 a, F4 b) { return wasm_f32x4_mul(a, b); }
GX_F4 F4 Div(F4 a, F4 b) { return wasm_f32x4_div(a, b); }
GX_F4 F4 Sqrt(F4 a) { return wasm_f32x4_sqrt(a); }
GX_F4 F4 And(F4 a, F4 b) { return wasm_v128_and(a, b); }
GX_F4 F4 Or(F4 a, F4 b) { return wasm_v128_or(a, b); }
GX_F4 F4 Xor(F4 a, F4 b) { return wasm_v128_xor(a, b); }
GX_F4 F4 Max(F4 a, F4 b) { return wasm_f32x4_max(a, b); }
GX_F4 F4 Min(F4 a, F4 b) { return wasm_f32x4_min(a, b); }
GX_F4 F4 Select(F4 mask, F4 a, F4 b) { return wasm_v128_bitselect(a, b, mask); }
GX_F4 F4 Greater(F4 a, F4 b) { return wasm_f32x4_gt(a, b); }
GX_F4 F4 LessEqual(F4 a, F4 b) { return wasm_f32x4_le(a, b); }
GX_F4 F4 AnyBits(F4 a, F4 mask) { return wasm_i32x4_ne(wasm_v128_and(a, mask), wasm_i32x4_splat(0)); }
GX_F4 bool AllSet(F4 mask) { return wasm_i32x4_all_true(mask); }
GX_F4 bool AnySet(F4 mask) { return wasm_v128_any_true(mask); }
GX_F4 unsigned Bitmask(F4 mask) { return static_cast<unsigned>(wasm_i32x4_bitmask(mask)); }
#endif

GX_F4 F4 Zero() { return Splat(0.0f); }

// Lanes picked from a (0 to 3) and b (4 to 7), by the compilers' vector shuffle on every target.
template <int i0, int i1, int i2, int i3>
GX_F4 F4 Shuffle(F4 a, F4 b) {
  return __builtin_shufflevector(a, b, i0, i1, i2, i3);
}

// Rows to columns.
GX_F4 void Transpose(F4& a, F4& b, F4& c, F4& d) {
  const F4 ab0 = Shuffle<0, 4, 1, 5>(a, b), ab1 = Shuffle<2, 6, 3, 7>(a, b);
  const F4 cd0 = Shuffle<0, 4, 1, 5>(c, d), cd1 = Shuffle<2, 6, 3, 7>(c, d);
  a = Shuffle<0, 1, 4, 5>(ab0, cd0);
  b = Shuffle<2, 3, 6, 7>(ab0, cd0);
  c = Shuffle<0, 1, 4, 5>(ab1, cd1);
  d = Shuffle<2, 3, 6, 7>(ab1, cd1);
}

// Four consecutive Vector3 (48 bytes) as one register per component, and back.
struct Three {
  F4 x, y, z;
};
GX_F4 Three LoadFour(const Vector3* v) {
  const float* f = &v->x;
  const F4 a = LoadUnaligned(f), b = LoadUnaligned(f + 4), c = LoadUnaligned(f + 8);
  // a = x0 y0 z0 x1, b = y1 z1 x2 y2, c = z2 x3 y3 z3. Every shuffle takes two lanes of each
  // input, a form every target does in one instruction (shufps; wasm engines match it too).
  return {Shuffle<0, 3, 4, 6>(a, Shuffle<2, 2, 5, 5>(b, c)),
          Shuffle<0, 2, 4, 6>(Shuffle<1, 1, 4, 4>(a, b), Shuffle<3, 3, 6, 6>(b, c)),
          Shuffle<0, 2, 4, 5>(Shuffle<2, 2, 5, 5>(a, b), Shuffle<0, 3, 4, 7>(c, c))};
}
GX_F4 void StoreFour(Vector3* v, Three s) {
  float* f = &v->x;
  const F4 xy = Shuffle<0, 4, 1, 5>(s.x, s.y);                                     // x0 y0 x1 y1
  StoreUnaligned(f, Shuffle<0, 1, 4, 2>(xy, s.z));                                 // x0 y0 z0 x1
  StoreUnaligned(f + 4, Shuffle<0, 1, 6, 2>(Shuffle<1, 5, 2, 6>(s.y, s.z), s.x));  // y1 z1 x2 y2
  StoreUnaligned(f + 8, Shuffle<0, 1, 7, 3>(Shuffle<2, 7, 3, 3>(s.z, s.x), s.y));  // z2 x3 y3 z3
}

// Four consecutive Vector3 copied as three registers (a call to memmove on the web otherwise).
GX_F4 void CopyFour(const Vector3* from, Vector3* to) {
  const float* f = &from->x;
  float* t = &to->x;
  const F4 a = LoadUnaligned(f), b = LoadUnaligned(f + 4), c = LoadUnaligned(f + 8);
  StoreUnaligned(t, a), StoreUnaligned(t + 4, b), StoreUnaligned(t + 8, c);
}

GX_F4 Three Sub(Three a, Three b) { return {Sub(a.x, b.x), Sub(a.y, b.y), Sub(a.z, b.z)}; }
GX_F4 Three Cross(Three a, Three b) {
  return {Sub(Mul(a.y, b.z), Mul(a.z, b.y)), Sub(Mul(a.z, b.x), Mul(a.x, b.z)), Sub(Mul(a.x, b.y), Mul(a.y, b.x))};
}
// Four vectors at once, each as Vector3::normalized() gives it.
GX_F4 Three Normalized(Three n) {
  const F4 m = Sqrt(Add(Add(Mul(n.x, n.x), Mul(n.y, n.y)), Mul(n.z, n.z)));
  const F4 keep = Greater(m, Splat(1e-5f));
  return {And(Div(n.x, m), keep), And(Div(n.y, m), keep), And(Div(n.z, m), keep)};
}

#undef GX_F4

}  // namespace gx::f4
#endif
