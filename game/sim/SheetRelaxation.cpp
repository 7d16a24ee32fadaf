// Velocity integration and the spring relaxation: the bulk of every frame.
// The float operations are the plain ones in their plain order (no fused or approximate maths),
// so every build computes the same sheet.
#include <cmath>

#include "game/sim/SlimeSheet.h"

namespace gx {

float SlimeSheet::Integrate() {
  SwapPositions();
  *newPos = *prevPos;
  const float decay = currentPhysicsSpeed <= 1.1f * SpeedOfPhysics ? velocityDecayFactor : 0.3f;
  physicsStrength = std::pow(currentPhysicsSpeed, 4.0f);
  const float keep = 1 - decay;
  float total = 0;
  Vector3* p = newPos->data();
  const size_t n = VectorDataSet.size();
  for (size_t i = 0; i < n; ++i) {
    VectorData& v = VectorDataSet[i];
    total += v.velocity.magnitude();
    if (v.isCurrentlyFixed()) {
      v.velocity = Vector3::zero();
    } else {
      v.velocity *= keep;
      p[i] += v.velocity;
    }
  }
  return total;
}

void SlimeSheet::Relax() {
  for (int i : relaxOrder_) ApplyMaterialStretch(i);
}

// Springs never join a vertex to itself, so the moving end i stays in registers across its
// springs; only the far ends go through memory. Same operations, same order as one at a time.
void SlimeSheet::ApplyMaterialStretch(int i) {
  Vector3* p = newPos->data();
  VectorData& a = VectorDataSet[static_cast<size_t>(i)];
  const bool aFixed = a.isCurrentlyFixed(), aBubble = a.isBubble;
  const float scale = 2 - Tightness;
  const float ps = physicsStrength, st = Stretchiness;
  Vector3 pi = p[i];
  Vector3 vi = a.velocity;
  for (const Constraint& c : a.constraints) {
    if (!c.isActive) continue;
    const int j = c.i;
    Vector3 d = p[j] - pi;
    const float m = d.magnitude();
    if (m > 0) d = d * c.strength * ps * st * (1 - c.restDistance * scale / m);
    if (!aFixed) {
      vi += d;
      pi += d;
    } else if (aBubble) {
      pi.x += d.x;
      pi.y += d.y;
    }
    VectorData& b = VectorDataSet[static_cast<size_t>(j)];
    if (!b.isCurrentlyFixed()) {
      b.velocity -= d;
      p[j] -= d;
    } else if (b.isBubble) {
      p[j].x -= d.x;
      p[j].y -= d.y;
    }
  }
  p[i] = pi;
  a.velocity = vi;
}

}  // namespace gx
