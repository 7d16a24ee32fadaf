// The arithmetic of one spring of the relaxation, alone and four at a time. Both give the same
// bits: the four-wide form runs the very same IEEE operations in the same order, one spring per
// lane (no fused, approximate or reassociated maths).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/core/Math.h"
#include "game/sim/VectorData.h"

#include "game/sim/Float4.h"

namespace gx::spring {

inline constexpr uint8_t kPinned = 1, kBubble = 2;

// Without branches: pins follow the fingers and the border, which a branch would mispredict.
inline uint8_t PinBits(const VectorData& v) {
  return static_cast<uint8_t>(((v.isFixed | v.isCurFixed) ? kPinned : 0) | (v.isBubble ? kBubble : 0));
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

// The sweep's copy of a vertex: position and velocity, each padded to 16 bytes (w stays 0).
struct SweepVertex {
  Vec4 position, velocity;
};

// Four springs side by side: the vertex each is stored on, its other end, and its place in the
// sheet's spring block.
struct SweepGroup {
  int32_t from[4], to[4], spring[4];
};

#if defined(GX_FLOAT4)
// Which lanes of a position a spring may move, by pin bits: free (also a free bubble) all of
// x, y and z; pinned none; a pinned bubble x and y.
alignas(16) inline constexpr uint32_t kMoveMasks[4][4] = {
    {~0u, ~0u, ~0u, 0}, {0, 0, 0, 0}, {~0u, ~0u, ~0u, 0}, {~0u, ~0u, 0, 0}};

namespace detail {
// The first half of a group's work, up to the factor that needs the square root and the
// division: each lane's correction is q * g (q = d scaled, or d itself when the ends meet, g = 1).
struct Half {
  f4::F4 qx, qy, qz, g;
  bool allOn;
  f4::F4 on;
};

[[gnu::always_inline]] inline Half Begin(const SweepVertex* s, const SweepGroup& g, const Constraint* springs,
                                         f4::F4 scale, f4::F4 ps, f4::F4 st) {
  using namespace f4;
  static_assert(sizeof(Constraint) == 16 && offsetof(Constraint, isActive) == 12);
  F4 dx = Sub(Load(&s[g.to[0]].position.x), Load(&s[g.from[0]].position.x));
  F4 dy = Sub(Load(&s[g.to[1]].position.x), Load(&s[g.from[1]].position.x));
  F4 dz = Sub(Load(&s[g.to[2]].position.x), Load(&s[g.from[2]].position.x));
  F4 dw = Sub(Load(&s[g.to[3]].position.x), Load(&s[g.from[3]].position.x));
  Transpose(dx, dy, dz, dw);  // one spring per lane
  // The four springs as rows (other end, rest length, strength, switch), turned into columns.
  F4 other = LoadUnaligned(&springs[g.spring[0]]), rest = LoadUnaligned(&springs[g.spring[1]]),
     strength = LoadUnaligned(&springs[g.spring[2]]), on = LoadUnaligned(&springs[g.spring[3]]);
  Transpose(other, rest, strength, on);
  on = AnyBits(on, Bits(0xff));  // the bool's byte; the rest of the word is padding
  const F4 m = Sqrt(Add(Add(Mul(dx, dx), Mul(dy, dy)), Mul(dz, dz)));
  const F4 stretched = Greater(m, Splat(0));
  const F4 f = Sub(Splat(1), Div(Mul(rest, scale), m));
  auto q = [&](F4 d) { return Select(stretched, Mul(Mul(Mul(d, strength), ps), st), d); };
  return {q(dx), q(dy), q(dz), Select(stretched, f, Splat(1)), AllSet(on), on};
}

// Both updates subtract: a lane that must keep its bits then subtracts +0, which leaves every
// value as it was (adding +0 would turn -0 into +0). The velocity of a pinned vertex changes
// here but is never copied back.
[[gnu::always_inline]] inline void Move(SweepVertex& v, f4::F4 d, uint8_t pin) {
  using namespace f4;
  Store(&v.velocity.x, Sub(Load(&v.velocity.x), d));
  Store(&v.position.x, Sub(Load(&v.position.x), And(d, Load(&kMoveMasks[pin][0]))));
}

[[gnu::always_inline]] inline void End(SweepVertex* s, const uint8_t* pins, const SweepGroup& g, const Half& h) {
  using namespace f4;
  F4 ex = Mul(h.qx, h.g), ey = Mul(h.qy, h.g), ez = Mul(h.qz, h.g), ew = Splat(0), nx, ny, nz, nw;
  if (h.allOn) [[likely]] {
    Transpose(ex, ey, ez, ew);  // back to one (dx, dy, dz, 0) per spring
    const F4 sign = Bits(0x80000000u);
    nx = Xor(ex, sign), ny = Xor(ey, sign), nz = Xor(ez, sign), nw = Xor(ew, sign);
  } else {
    // A switched-off spring moves neither end: both subtract +0.
    ex = And(ex, h.on), ey = And(ey, h.on), ez = And(ez, h.on);
    const F4 flip = And(h.on, Bits(0x80000000u));
    nx = Xor(ex, flip), ny = Xor(ey, flip), nz = Xor(ez, flip), nw = ew;
    Transpose(ex, ey, ez, ew);
    Transpose(nx, ny, nz, nw);
  }
  // The stored-on end adds the correction (subtracts its negation), the other end subtracts it.
  Move(s[g.from[0]], nx, pins[g.from[0]]), Move(s[g.to[0]], ex, pins[g.to[0]]);
  Move(s[g.from[1]], ny, pins[g.from[1]]), Move(s[g.to[1]], ey, pins[g.to[1]]);
  Move(s[g.from[2]], nz, pins[g.from[2]]), Move(s[g.to[2]], ez, pins[g.to[2]]);
  Move(s[g.from[3]], nw, pins[g.from[3]]), Move(s[g.to[3]], ew, pins[g.to[3]]);
}
}  // namespace detail

// Every group in turn. Neighbouring groups share no vertex, so the next group's first half runs
// before this one's second half: the square roots and divisions of one overlap the stores of the
// other. `groups` ends with a spare group that only feeds that overlap.
inline void Sweep(SweepVertex* s, const uint8_t* pins, std::span<const SweepGroup> groups, const Constraint* springs,
                  float scale, float ps, float st) {
  using namespace f4;
  const F4 scale4 = Splat(scale), ps4 = Splat(ps), st4 = Splat(st);
  detail::Half current = detail::Begin(s, groups[0], springs, scale4, ps4, st4);
  for (size_t k = 0; k + 1 < groups.size(); ++k) {
    const detail::Half next = detail::Begin(s, groups[k + 1], springs, scale4, ps4, st4);
    detail::End(s, pins, groups[k], current);
    current = next;
  }
}
#else
inline void Sweep(SweepVertex* s, const uint8_t* pins, std::span<const SweepGroup> groups, const Constraint* springs,
                  float scale, float ps, float st) {
  for (const SweepGroup& g : groups) {
    for (int k = 0; k < 4; ++k) {
      const Constraint& c = springs[g.spring[k]];
      if (!c.isActive) continue;
      SweepVertex& a = s[g.from[k]];
      SweepVertex& b = s[g.to[k]];
      Vec4 p[2] = {a.position, b.position}, v[2] = {a.velocity, b.velocity};
      const uint8_t ends[2] = {pins[g.from[k]], pins[g.to[k]]};
      Apply(p, v, ends, 0, 1, Correction({p[0].x, p[0].y, p[0].z}, {p[1].x, p[1].y, p[1].z}, c, scale, ps, st));
      a.position = p[0], b.position = p[1], a.velocity = v[0], b.velocity = v[1];
    }
  }
}
#endif

}  // namespace gx::spring
