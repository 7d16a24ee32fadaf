// The arithmetic of one spring of the relaxation, alone and four at a time. Both give the same
// bits: the four-wide form runs the very same IEEE operations in the same order, one spring per
// lane (no fused, approximate or reassociated maths).
#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "game/sim/VectorData.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace gx::spring {

inline constexpr uint8_t kPinned = 1, kBubble = 2;

inline uint8_t PinBits(const VectorData& v) {
  return static_cast<uint8_t>((v.isCurrentlyFixed() ? kPinned : 0) | (v.isBubble ? kBubble : 0));
}

// The spring's correction: its length error shared out, scaled by strength and physics.
[[gnu::always_inline]] inline Vector3 Correction(Vector3 pi, Vector3 pj, const Constraint& c, float scale, float ps,
                                                 float st) {
  Vector3 d = pj - pi;
  const float m = d.magnitude();
  if (m > 0) d = d * c.strength * ps * st * (1 - c.restDistance * scale / m);
  return d;
}

// Both ends move by the correction: pinned ends stay, pinned bubble ends slide in x and y only.
[[gnu::always_inline]] inline void Apply(Vector3* p, Vector3* velocity, const uint8_t* pins, int i, int j, Vector3 d) {
  if (!(pins[i] & kPinned)) {
    velocity[i] += d;
    p[i] += d;
  } else if (pins[i] & kBubble) {
    p[i].x += d.x;
    p[i].y += d.y;
  }
  if (!(pins[j] & kPinned)) {
    velocity[j] -= d;
    p[j] -= d;
  } else if (pins[j] & kBubble) {
    p[j].x -= d.x;
    p[j].y -= d.y;
  }
}

[[gnu::always_inline]] inline void Relax(Vector3* p, Vector3* velocity, const uint8_t* pins, int i, const Constraint& c,
                                         float scale, float ps, float st) {
  Apply(p, velocity, pins, i, c.i, Correction(p[i], p[c.i], c, scale, ps, st));
}

// Four springs that share no vertex (one wave): all ends are read before any is written.
[[gnu::always_inline]] inline void RelaxFour(Vector3* p, Vector3* velocity, const uint8_t* pins, const int* from,
                                             const Constraint* c, float scale, float ps, float st) {
  const int i0 = from[0], i1 = from[1], i2 = from[2], i3 = from[3];
  const int j0 = c[0].i, j1 = c[1].i, j2 = c[2].i, j3 = c[3].i;
#if defined(__SSE2__)
  const __m128 dX = _mm_sub_ps(_mm_setr_ps(p[j0].x, p[j1].x, p[j2].x, p[j3].x), _mm_setr_ps(p[i0].x, p[i1].x, p[i2].x, p[i3].x));
  const __m128 dY = _mm_sub_ps(_mm_setr_ps(p[j0].y, p[j1].y, p[j2].y, p[j3].y), _mm_setr_ps(p[i0].y, p[i1].y, p[i2].y, p[i3].y));
  const __m128 dZ = _mm_sub_ps(_mm_setr_ps(p[j0].z, p[j1].z, p[j2].z, p[j3].z), _mm_setr_ps(p[i0].z, p[i1].z, p[i2].z, p[i3].z));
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
  alignas(16) float dx[4], dy[4], dz[4];
  _mm_store_ps(dx, scaled(dX));
  _mm_store_ps(dy, scaled(dY));
  _mm_store_ps(dz, scaled(dZ));
#else
  float dx[4], dy[4], dz[4];
  const int is[4] = {i0, i1, i2, i3}, js[4] = {j0, j1, j2, j3};
  for (int n = 0; n < 4; ++n) {
    const Vector3 d = Correction(p[is[n]], p[js[n]], c[n], scale, ps, st);
    dx[n] = d.x;
    dy[n] = d.y;
    dz[n] = d.z;
  }
#endif
  if (c[0].isActive) Apply(p, velocity, pins, i0, j0, {dx[0], dy[0], dz[0]});
  if (c[1].isActive) Apply(p, velocity, pins, i1, j1, {dx[1], dy[1], dz[1]});
  if (c[2].isActive) Apply(p, velocity, pins, i2, j2, {dx[2], dy[2], dz[2]});
  if (c[3].isActive) Apply(p, velocity, pins, i3, j3, {dx[3], dy[3], dz[3]});
}

}  // namespace gx::spring
