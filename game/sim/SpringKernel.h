// The arithmetic of one spring of the relaxation, as the plain order runs it. The sweep
// (SpringSweep.h) runs the very same IEEE operations in the same order, four springs at a time.
#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "game/sim/VectorData.h"

namespace gx::spring {

inline constexpr uint8_t kPinned = 1, kBubble = 2;

// Without branches: pins follow the fingers and the border, which a branch would mispredict.
inline uint8_t PinBits(const VectorData& v) {
  return static_cast<uint8_t>(((v.isFixed | v.isCurFixed) ? kPinned : 0) | (v.isBubble ? kBubble : 0));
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

}  // namespace gx::spring
