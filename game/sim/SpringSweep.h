// The relaxation's sweep: the springs in groups of four that share no vertex (SpringSchedule.h),
// each group worked on four-wide. Every lane runs the plain order's IEEE operations on its spring
// in the same order (no fused, approximate or reassociated maths), so the results keep their bits.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "game/sim/Float4.h"
#include "game/sim/SpringKernel.h"

namespace gx::spring {

// Padded to 16 bytes; w stays 0 in positions and means nothing in velocities.
struct alignas(16) Vec4 {
  float x = 0, y = 0, z = 0, w = 0;
};

// Which lanes of a position a spring may move, by pin bits: free (also a free bubble) all of
// x, y and z; pinned none; a pinned bubble x and y.
alignas(16) inline constexpr uint32_t kMoveMasks[4][4] = {
    {~0u, ~0u, ~0u, 0}, {0, 0, 0, 0}, {~0u, ~0u, ~0u, 0}, {~0u, ~0u, 0, 0}};

// The sweep's copy of a vertex. The velocity of a pinned vertex changes in the sweep but is not
// copied back.
struct SweepVertex {
  Vec4 position, velocity;
  alignas(16) uint32_t moveMask[4] = {};
  bool IsFree() const { return moveMask[2] != 0; }
  uint8_t Pins() const { return IsFree() ? 0 : moveMask[0] ? kPinned | kBubble : kPinned; }
};

// Four springs side by side, as byte offsets (the sweep adds them to its base pointers as they
// are): the vertex each is stored on, its other end, and the spring in the sheet's block.
struct SweepGroup {
  int32_t from[4], to[4], spring[4];
};

template <class T>
[[gnu::always_inline]] inline T& At(T* base, int32_t offset) {
  return *reinterpret_cast<T*>(reinterpret_cast<std::byte*>(base) + offset);
}
template <class T>
[[gnu::always_inline]] inline const T& At(const T* base, int32_t offset) {
  return *reinterpret_cast<const T*>(reinterpret_cast<const std::byte*>(base) + offset);
}

// One spring of a group, the plain way.
inline void RelaxOne(SweepVertex* s, const SweepGroup& g, int k, const Constraint* springs, float scale, float ps,
                     float st) {
  const Constraint& c = At(springs, g.spring[k]);
  if (!c.isActive) return;
  SweepVertex& a = At(s, g.from[k]);
  SweepVertex& b = At(s, g.to[k]);
  Vec4 p[2] = {a.position, b.position}, v[2] = {a.velocity, b.velocity};
  const uint8_t pins[2] = {a.Pins(), b.Pins()};
  Apply(p, v, pins, 0, 1, Correction({p[0].x, p[0].y, p[0].z}, {p[1].x, p[1].y, p[1].z}, c, scale, ps, st));
  a.position = p[0], b.position = p[1], a.velocity = v[0], b.velocity = v[1];
}

#if defined(GX_FLOAT4)
namespace detail {
// The first half of a group's work, up to the factor that needs the square root and the
// division: each correction is q * f. `fourWide` is false when a spring of the group is switched
// off or has both ends on one point; such a group goes one spring at a time.
struct Half {
  f4::F4 qx, qy, qz, f;
  bool fourWide;
};

[[gnu::always_inline]] inline Half Begin(const SweepVertex* s, const SweepGroup& g, const Constraint* springs,
                                         f4::F4 scale, f4::F4 ps, f4::F4 st) {
  using namespace f4;
  static_assert(sizeof(Constraint) == 16 && offsetof(Constraint, isActive) == 12);
  auto d = [&](int k) { return Sub(Load(&At(s, g.to[k]).position.x), Load(&At(s, g.from[k]).position.x)); };
  F4 dx = d(0), dy = d(1), dz = d(2), dw = d(3);
  Transpose(dx, dy, dz, dw);  // one spring per lane
  // The four springs as rows (other end, rest length, strength, switch), turned into columns.
  auto row = [&](int k) { return LoadUnaligned(&At(springs, g.spring[k])); };
  F4 other = row(0), rest = row(1), strength = row(2), on = row(3);
  Transpose(other, rest, strength, on);
  on = AnyBits(on, Bits(0xff));  // the bool's byte; the rest of the word is padding
  const F4 m = Sqrt(Add(Add(Mul(dx, dx), Mul(dy, dy)), Mul(dz, dz)));
  const F4 f = Sub(Splat(1), Div(Mul(rest, scale), m));
  auto q = [&](F4 c) { return Mul(Mul(Mul(c, strength), ps), st); };
  return {q(dx), q(dy), q(dz), f, AllSet(And(on, Greater(m, Splat(0))))};
}

// Both ends subtract: a lane that must keep its bits then subtracts +0, which leaves every value
// as it was (adding +0 would turn -0 into +0).
[[gnu::always_inline]] inline void Move(SweepVertex& v, f4::F4 d) {
  using namespace f4;
  Store(&v.velocity.x, Sub(Load(&v.velocity.x), d));
  Store(&v.position.x, Sub(Load(&v.position.x), And(d, Load(v.moveMask))));
}

[[gnu::always_inline]] inline void End(SweepVertex* s, const SweepGroup& g, const Constraint* springs, float scale,
                                       float ps, float st, const Half& h) {
  using namespace f4;
  if (!h.fourWide) [[unlikely]] {
    for (int k = 0; k < 4; ++k) RelaxOne(s, g, k, springs, scale, ps, st);
    return;
  }
  F4 e0 = Mul(h.qx, h.f), e1 = Mul(h.qy, h.f), e2 = Mul(h.qz, h.f), e3 = Splat(0);
  Transpose(e0, e1, e2, e3);  // back to one (dx, dy, dz, 0) per spring
  // The stored-on end adds the correction (subtracts its negation), the other end subtracts it.
  const F4 sign = Bits(0x80000000u);
  Move(At(s, g.from[0]), Xor(e0, sign)), Move(At(s, g.to[0]), e0);
  Move(At(s, g.from[1]), Xor(e1, sign)), Move(At(s, g.to[1]), e1);
  Move(At(s, g.from[2]), Xor(e2, sign)), Move(At(s, g.to[2]), e2);
  Move(At(s, g.from[3]), Xor(e3, sign)), Move(At(s, g.to[3]), e3);
}
}  // namespace detail

// Every group in turn. Neighbouring groups share no vertex, so the next group's first half runs
// before this one's second half: the square roots and divisions of one overlap the stores of the
// other. `groups` ends with a spare group that only feeds that overlap.
inline void Sweep(SweepVertex* s, std::span<const SweepGroup> groups, const Constraint* springs, float scale, float ps,
                  float st) {
  using namespace f4;
  const F4 scale4 = Splat(scale), ps4 = Splat(ps), st4 = Splat(st);
  detail::Half current = detail::Begin(s, groups[0], springs, scale4, ps4, st4);
  for (size_t k = 0; k + 1 < groups.size(); ++k) {
    const detail::Half next = detail::Begin(s, groups[k + 1], springs, scale4, ps4, st4);
    detail::End(s, groups[k], springs, scale, ps, st, current);
    current = next;
  }
}
#else
inline void Sweep(SweepVertex* s, std::span<const SweepGroup> groups, const Constraint* springs, float scale, float ps,
                  float st) {
  for (const SweepGroup& g : groups)
    for (int k = 0; k < 4; ++k) RelaxOne(s, g, k, springs, scale, ps, st);
}
#endif

}  // namespace gx::spring
