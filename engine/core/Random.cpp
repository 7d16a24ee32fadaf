/*
 * Produces numbers and random points from one global generator state, so each draw shifts the
 * sequence for the callers after it. The same seed and order of calls repeat the same raw numbers.
 */
#include "engine/core/Random.h"

namespace gx::Random {
namespace {
// xoshiro128** seeded through splitmix32: small, fast and the same on every platform.
struct State {
  uint32_t s[4];
} g_state;

uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
uint32_t Next() {
  uint32_t* s = g_state.s;
  uint32_t result = Rotl(s[1] * 5, 7) * 9;
  uint32_t t = s[1] << 9;
  s[2] ^= s[0];
  s[3] ^= s[1];
  s[1] ^= s[2];
  s[0] ^= s[3];
  s[2] ^= t;
  s[3] = Rotl(s[3], 11);
  return result;
}
struct Init {
  Init() { InitState(0x5eed1e55u); }
} g_init;
}  // namespace

void InitState(uint32_t seed) {
  uint32_t z = seed;
  for (uint32_t& w : g_state.s) {
    z += 0x9e3779b9u;
    uint32_t x = z;
    x = (x ^ (x >> 16)) * 0x85ebca6bu;
    x = (x ^ (x >> 13)) * 0xc2b2ae35u;
    w = x ^ (x >> 16);
  }
}

int Range(int lo, int hi) {
  if (hi <= lo) return lo;
  // Widened to 64 bits because hi - lo can overflow an int.
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo);
  // The high half of the product scales 32 bits onto 0..span-1: a draw of 0x80000000 with span 10
  // gives 5.
  return static_cast<int>(lo + static_cast<int64_t>((static_cast<uint64_t>(Next()) * span) >> 32));
}

// 24 bits fit a float exactly, and dividing by the largest such value makes 1 reachable.
float value() { return static_cast<float>(Next() >> 8) / static_cast<float>((1u << 24) - 1); }

float Range(float lo, float hi) { return lo + (hi - lo) * value(); }

Vector3 insideUnitSphere() {
  for (;;) {
    Vector3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (p.sqrMagnitude() <= 1.0f) return p;
  }
}
Vector2 insideUnitCircle() {
  for (;;) {
    Vector2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (p.sqrMagnitude() <= 1.0f) return p;
  }
}
Vector3 onUnitSphere() {
  for (;;) {
    Vector3 p = insideUnitSphere();
    // Too short a vector has no dependable direction to normalize.
    if (p.sqrMagnitude() > 1e-6f) return p.normalized();
  }
}
}  // namespace gx::Random
