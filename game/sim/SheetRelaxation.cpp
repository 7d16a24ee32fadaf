// Velocity integration and the spring relaxation: the bulk of every frame.
// The float operations are the plain ones in their plain order (no fused or approximate maths),
// so every build computes the same sheet.
#include <algorithm>
#include <cmath>
#include <vector>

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

namespace {
// One spring: both ends move by the same share of its length error. Pinned ends stay, pinned
// bubble ends slide in x and y only.
[[gnu::always_inline]] inline void RelaxSpring(Vector3* p, VectorData* data, int i, const Constraint& c, float scale, float ps, float st) {
  const int j = c.i;
  Vector3 d = p[j] - p[i];
  const float m = d.magnitude();
  if (m > 0) d = d * c.strength * ps * st * (1 - c.restDistance * scale / m);
  VectorData& a = data[i];
  if (!a.isCurrentlyFixed()) {
    a.velocity += d;
    p[i] += d;
  } else if (a.isBubble) {
    p[i].x += d.x;
    p[i].y += d.y;
  }
  VectorData& b = data[j];
  if (!b.isCurrentlyFixed()) {
    b.velocity -= d;
    p[j] -= d;
  } else if (b.isBubble) {
    p[j].x -= d.x;
    p[j].y -= d.y;
  }
}
}  // namespace

void SlimeSheet::BuildSpringSchedule() {
  // A spring's wave is one more than the latest wave of any earlier spring (in the
  // centre-outward order) that shares a vertex with it. Springs of one wave share no vertex, and
  // every spring still runs after each earlier spring it depends on, so it meets exactly the
  // positions the plain order gives it: the same bits, without one long dependency chain.
  const size_t n = VectorDataSet.size();
  std::vector<int> lastWave(n, 0);
  std::vector<int> wave(springs_.size(), 0);
  int waves = 0;
  for (int v : relaxOrder_) {
    const VectorData& a = VectorDataSet[static_cast<size_t>(v)];
    const size_t first = static_cast<size_t>(a.constraints.data() - springs_.data());
    for (size_t k = 0; k < a.constraints.size(); ++k) {
      const size_t j = static_cast<size_t>(a.constraints[k].i);
      const int w = std::max(lastWave[static_cast<size_t>(v)], lastWave[j]) + 1;
      lastWave[static_cast<size_t>(v)] = lastWave[j] = w;
      wave[first + k] = w;
      waves = std::max(waves, w);
    }
  }
  std::vector<size_t> start(static_cast<size_t>(waves) + 2, 0);
  for (int w : wave) ++start[static_cast<size_t>(w) + 1];
  for (size_t w = 1; w < start.size(); ++w) start[w] += start[w - 1];
  schedule_.assign(springs_.size(), ScheduledSpring{});
  for (int v : relaxOrder_) {
    const VectorData& a = VectorDataSet[static_cast<size_t>(v)];
    const size_t first = static_cast<size_t>(a.constraints.data() - springs_.data());
    for (size_t k = 0; k < a.constraints.size(); ++k)
      schedule_[start[static_cast<size_t>(wave[first + k])]++] = {v, static_cast<int>(first + k)};
  }
}

void SlimeSheet::Relax() {
  Vector3* p = newPos->data();
  VectorData* data = VectorDataSet.data();
  const float scale = 2 - Tightness, ps = physicsStrength, st = Stretchiness;
  const Constraint* springs = springs_.data();
  for (const ScheduledSpring& s : schedule_) {
    const Constraint& c = springs[s.spring];
    if (c.isActive) RelaxSpring(p, data, s.i, c, scale, ps, st);
  }
}

void SlimeSheet::RelaxInPlainOrder() {
  for (int i : relaxOrder_) ApplyMaterialStretch(i);
}

void SlimeSheet::ApplyMaterialStretch(int i) {
  Vector3* p = newPos->data();
  VectorData* data = VectorDataSet.data();
  const float scale = 2 - Tightness, ps = physicsStrength, st = Stretchiness;
  for (const Constraint& c : data[i].constraints)
    if (c.isActive) RelaxSpring(p, data, i, c, scale, ps, st);
}

}  // namespace gx
