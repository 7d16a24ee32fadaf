// Velocity integration and the spring relaxation: the bulk of every frame.
// The relaxation visits the vertices from the middle outward and each vertex's springs in turn.
// The sweep runs the springs in dependency waves instead, four at a time where a wave allows;
// every spring still sees exactly the positions the plain order gives it, and the float
// operations are the plain ones (no fused or approximate maths), so the results are the same bits.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "game/sim/SlimeSheet.h"
#include "game/sim/SpringKernel.h"
#include "game/sim/Vec3Lanes.h"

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

void SlimeSheet::BuildSprings(const std::vector<Constraint>& slots, const std::vector<int>& counts) {
  // A spring's wave is one more than the latest wave of any earlier spring (in the
  // centre-outward order) that shares a vertex with it. Springs of one wave share no vertex, and
  // every spring still runs after each earlier spring it depends on, so it meets exactly the
  // positions the plain order gives it: the same bits, without one long dependency chain.
  const size_t n = VectorDataSet.size();
  std::vector<int> lastWave(n, 0);
  std::vector<int> wave(slots.size(), 0);
  int waves = 0;
  size_t total = 0;
  for (int v : relaxOrder_) {
    const size_t base = static_cast<size_t>(v) * kMaxSpringsPerVertex;
    for (size_t k = 0; k < static_cast<size_t>(counts[static_cast<size_t>(v)]); ++k) {
      const size_t j = static_cast<size_t>(slots[base + k].i);
      const int w = std::max(lastWave[static_cast<size_t>(v)], lastWave[j]) + 1;
      lastWave[static_cast<size_t>(v)] = lastWave[j] = w;
      wave[base + k] = w;
      waves = std::max(waves, w);
      ++total;
    }
  }
  std::vector<size_t> next(static_cast<size_t>(waves) + 2, 0);
  for (int v : relaxOrder_)
    for (size_t k = 0; k < static_cast<size_t>(counts[static_cast<size_t>(v)]); ++k)
      ++next[static_cast<size_t>(wave[static_cast<size_t>(v) * kMaxSpringsPerVertex + k]) + 1];
  for (size_t w = 1; w < next.size(); ++w) next[w] += next[w - 1];

  springs_.assign(total, Constraint());
  springFrom_.assign(total, 0);
  springLists_.assign(total, nullptr);
  size_t listed = 0;
  for (int v : relaxOrder_) {
    const size_t base = static_cast<size_t>(v) * kMaxSpringsPerVertex;
    const size_t count = static_cast<size_t>(counts[static_cast<size_t>(v)]);
    for (size_t k = 0; k < count; ++k) {
      const size_t at = next[static_cast<size_t>(wave[base + k])]++;
      springs_[at] = slots[base + k];
      springFrom_[at] = v;
      springLists_[listed + k] = &springs_[at];
    }
    VectorDataSet[static_cast<size_t>(v)].constraints = std::span<Constraint* const>(springLists_.data() + listed, count);
    listed += count;
  }
  // After placing, next[w] is the end of wave w (next[0] = 0: waves count from 1).
  waveStart_.assign(next.begin(), next.end() - 1);
  sweepPins_.assign(n, 0);
  sweepPosition_.assign(n, spring::Vec4());
  sweepVelocity_.assign(n, spring::Vec4());
}

void SlimeSheet::Relax() {
  const size_t n = VectorDataSet.size();
  const Vector3* positions = newPos->data();
  for (size_t v = 0; v < n; ++v) {
    const VectorData& data = VectorDataSet[v];
    sweepPins_[v] = spring::PinBits(data);
#if defined(__wasm_simd128__)
    wasm_v128_store(&sweepPosition_[v].x, lanes::Load(positions[v]));  // w comes in as 0
    wasm_v128_store(&sweepVelocity_[v].x, lanes::Load(data.velocity));
#else
    sweepPosition_[v] = {positions[v].x, positions[v].y, positions[v].z, 0};
    sweepVelocity_[v] = {data.velocity.x, data.velocity.y, data.velocity.z, 0};
#endif
  }
  spring::Vec4* p = sweepPosition_.data();
  spring::Vec4* velocity = sweepVelocity_.data();
  const uint8_t* pins = sweepPins_.data();
  const float scale = 2 - Tightness, ps = physicsStrength, st = Stretchiness;
  const Constraint* springs = springs_.data();
  const int* from = springFrom_.data();
  for (size_t w = 0; w + 1 < waveStart_.size(); ++w) {
    size_t k = waveStart_[w];
    const size_t end = waveStart_[w + 1];
    for (; k + 4 <= end; k += 4) spring::RelaxFour(p, velocity, pins, from + k, springs + k, scale, ps, st);
    for (; k < end; ++k)
      if (springs[k].isActive) spring::Relax(p, velocity, pins, from[k], springs[k], scale, ps, st);
  }
  Vector3* out = newPos->data();
  for (size_t v = 0; v < n; ++v) {
#if defined(__wasm_simd128__)
    lanes::Store(out[v], wasm_v128_load(&p[v].x));
    lanes::Store(VectorDataSet[v].velocity, wasm_v128_load(&velocity[v].x));
#else
    out[v] = {p[v].x, p[v].y, p[v].z};
    VectorDataSet[v].velocity = {velocity[v].x, velocity[v].y, velocity[v].z};
#endif
  }
}

void SlimeSheet::RelaxInPlainOrder() {
  for (int i : relaxOrder_) ApplyMaterialStretch(i);
}

void SlimeSheet::ApplyMaterialStretch(int i) {
  Vector3* p = newPos->data();
  const float scale = 2 - Tightness, ps = physicsStrength, st = Stretchiness;
  VectorData& a = VectorDataSet[static_cast<size_t>(i)];
  for (const Constraint* c : a.constraints) {
    if (!c->isActive) continue;
    VectorData& b = VectorDataSet[static_cast<size_t>(c->i)];
    // The two ends as a pair, so the sweep's kernel serves this single vertex too.
    Vector3 pair[2] = {p[i], p[c->i]};
    Vector3 velocity[2] = {a.velocity, b.velocity};
    const uint8_t pins[2] = {spring::PinBits(a), spring::PinBits(b)};
    spring::Apply(pair, velocity, pins, 0, 1, spring::Correction(pair[0], pair[1], *c, scale, ps, st));
    p[i] = pair[0];
    p[c->i] = pair[1];
    a.velocity = velocity[0];
    b.velocity = velocity[1];
  }
}

}  // namespace gx
