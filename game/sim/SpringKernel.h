// The arithmetic of one spring of the relaxation, alone and four at a time. Both give the same
// bits: the four-wide form runs the very same IEEE operations in the same order, one spring per
// lane (no fused, approximate or reassociated maths).
#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "game/sim/VectorData.h"

#if defined(__SSE2__)
#include <xmmintrin.h>
#endif

namespace gx::spring {

inline constexpr uint8_t kPinned = 1, kBubble = 2;

inline uint8_t PinBits(const VectorData& v) {
  return static_cast<uint8_t>((v.isCurrentlyFixed() ? kPinned : 0) | (v.isBubble ? kBubble : 0));
}

// A vertex position or velocity padded to 16 bytes for the sweep; w stays 0.
struct alignas(16) Vec4 {
  float x = 0, y = 0, z = 0, w = 0;
};

// The spring's correction: its length error shared out, scaled by strength and physics.
[[gnu::always_inline]] inline Vector3 Correction(Vector3 pi, Vector3 pj, const Constraint& c, float scale, float ps,
                                                 float st) {
  Vector3 d = pj - pi;
  const float m = d.magnitude();
  if (m > 0) d = d * c.strength * ps * st * (1 - c.restDistance * scale / m);
  return d;
}

// Both ends move by the correction: pinned ends stay, pinned bubble ends slide in x and y only.
template <class V>
[[gnu::always_inline]] inline void Apply(V* p, V* velocity, const uint8_t* pins, int i, int j, Vector3 d) {
  if (!(pins[i] & kPinned)) {
    velocity[i].x += d.x, velocity[i].y += d.y, velocity[i].z += d.z;
    p[i].x += d.x, p[i].y += d.y, p[i].z += d.z;
  } else if (pins[i] & kBubble) {
    p[i].x += d.x, p[i].y += d.y;
  }
  if (!(pins[j] & kPinned)) {
    velocity[j].x -= d.x, velocity[j].y -= d.y, velocity[j].z -= d.z;
    p[j].x -= d.x, p[j].y -= d.y, p[j].z -= d.z;
  } else if (pins[j] & kBubble) {
    p[j].x -= d.x, p[j].y -= d.y;
  }
}

template <class V>
[[gnu::always_inline]] inline void Relax(V* p, V* velocity, const uint8_t* pins, int i, const Constraint& c, float scale,
                                         float ps, float st) {
  const int j = c.i;
  Apply(p, velocity, pins, i, j, Correction({p[i].x, p[i].y, p[i].z}, {p[j].x, p[j].y, p[j].z}, c, scale, ps, st));
}

#if defined(__SSE2__)
namespace detail {
[[gnu::always_inline]] inline void Move(Vec4* p, Vec4* velocity, uint8_t pin, int v, __m128 d, bool add) {
  float* pv = &p[v].x;
  if (!(pin & kPinned)) {
    float* vv = &velocity[v].x;
    _mm_store_ps(vv, add ? _mm_add_ps(_mm_load_ps(vv), d) : _mm_sub_ps(_mm_load_ps(vv), d));
    _mm_store_ps(pv, add ? _mm_add_ps(_mm_load_ps(pv), d) : _mm_sub_ps(_mm_load_ps(pv), d));
  } else if (pin & kBubble) {
    const __m128 old = _mm_load_ps(pv);
    const __m128 moved = add ? _mm_add_ps(old, d) : _mm_sub_ps(old, d);
    // Only x and y change; z (and the padding) keep their exact bits.
    _mm_store_ps(pv, _mm_shuffle_ps(moved, old, _MM_SHUFFLE(3, 2, 1, 0)));
  }
}
}  // namespace detail
#endif

// Four springs that share no vertex (one wave), so they can be worked on side by side.
[[gnu::always_inline]] inline void RelaxFour(Vec4* p, Vec4* velocity, const uint8_t* pins, const int* from,
                                             const Constraint* c, float scale, float ps, float st) {
#if defined(__SSE2__)
  const int i0 = from[0], i1 = from[1], i2 = from[2], i3 = from[3];
  const int j0 = c[0].i, j1 = c[1].i, j2 = c[2].i, j3 = c[3].i;
  __m128 dX = _mm_sub_ps(_mm_load_ps(&p[j0].x), _mm_load_ps(&p[i0].x));
  __m128 dY = _mm_sub_ps(_mm_load_ps(&p[j1].x), _mm_load_ps(&p[i1].x));
  __m128 dZ = _mm_sub_ps(_mm_load_ps(&p[j2].x), _mm_load_ps(&p[i2].x));
  __m128 dW = _mm_sub_ps(_mm_load_ps(&p[j3].x), _mm_load_ps(&p[i3].x));
  _MM_TRANSPOSE4_PS(dX, dY, dZ, dW);  // now one spring per lane
  const __m128 m = _mm_sqrt_ps(_mm_add_ps(_mm_add_ps(_mm_mul_ps(dX, dX), _mm_mul_ps(dY, dY)), _mm_mul_ps(dZ, dZ)));
  const __m128 stretched = _mm_cmpgt_ps(m, _mm_setzero_ps());
  const __m128 rest = _mm_setr_ps(c[0].restDistance, c[1].restDistance, c[2].restDistance, c[3].restDistance);
  const __m128 strength = _mm_setr_ps(c[0].strength, c[1].strength, c[2].strength, c[3].strength);
  const __m128 f = _mm_sub_ps(_mm_set1_ps(1.0f), _mm_div_ps(_mm_mul_ps(rest, _mm_set1_ps(scale)), m));
  const __m128 ps4 = _mm_set1_ps(ps), st4 = _mm_set1_ps(st);
  auto scaled = [&](__m128 v) {
    const __m128 s = _mm_mul_ps(_mm_mul_ps(_mm_mul_ps(_mm_mul_ps(v, strength), ps4), st4), f);
    return _mm_or_ps(_mm_and_ps(stretched, s), _mm_andnot_ps(stretched, v));
  };
  __m128 e0 = scaled(dX), e1 = scaled(dY), e2 = scaled(dZ), e3 = _mm_setzero_ps();
  _MM_TRANSPOSE4_PS(e0, e1, e2, e3);  // back to one (dx, dy, dz, 0) per spring
  if (c[0].isActive) detail::Move(p, velocity, pins[i0], i0, e0, true), detail::Move(p, velocity, pins[j0], j0, e0, false);
  if (c[1].isActive) detail::Move(p, velocity, pins[i1], i1, e1, true), detail::Move(p, velocity, pins[j1], j1, e1, false);
  if (c[2].isActive) detail::Move(p, velocity, pins[i2], i2, e2, true), detail::Move(p, velocity, pins[j2], j2, e2, false);
  if (c[3].isActive) detail::Move(p, velocity, pins[i3], i3, e3, true), detail::Move(p, velocity, pins[j3], j3, e3, false);
#else
  for (int n = 0; n < 4; ++n)
    if (c[n].isActive) Relax(p, velocity, pins, from[n], c[n], scale, ps, st);
#endif
}

}  // namespace gx::spring
