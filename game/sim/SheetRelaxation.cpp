// Velocity integration and the spring relaxation: the bulk of every frame.
// The relaxation visits the vertices from the middle outward and each vertex's springs in turn.
// The sweep runs the springs in groups of four that share no vertex instead (SpringSchedule.h,
// SpringSweep.h); every spring still sees exactly the positions the plain order gives it, and the
// float operations are the plain ones (no fused or approximate maths), so the results are the same bits.
#include <algorithm>
#include <cassert>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/sim/SlimeSheet.h"
#include "game/sim/SpringKernel.h"
#include "game/sim/SpringSchedule.h"
#include "game/sim/SpringSweep.h"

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
  const int n = VertexCount();
  std::vector<SpringEnds> plain;
  std::vector<size_t> slotOf;  // where each spring of the plain order sits in `slots`
  for (int v : relaxOrder_) {
    const size_t base = static_cast<size_t>(v) * kMaxSpringsPerVertex;
    for (size_t k = 0; k < static_cast<size_t>(counts[static_cast<size_t>(v)]); ++k) {
      plain.push_back({v, slots[base + k].i});
      slotOf.push_back(base + k);
    }
  }
  const std::vector<SpringLanes> lanes = ScheduleSprings(plain, n);
  assert((static_cast<size_t>(n) + 2) * sizeof(spring::SweepVertex) <= INT32_MAX &&
         (plain.size() + 1) * sizeof(Constraint) <= INT32_MAX && "the sweep's byte offsets need 32 bits");

  // The block holds the springs in the order the sweep meets them, then a spare for spare lanes:
  // of strength 0, between two spare vertices one unit apart, pinned, so it moves nothing.
  const size_t total = plain.size();
  const int spareFrom = n, spareTo = n + 1;
  springs_.assign(total + 1, Constraint());
  springs_[total] = Constraint(spareTo, 1, 0);
  springCount_ = total;
  std::vector<Constraint*> placedAt(total, nullptr);
  sweepGroups_.assign(lanes.size() + 1, spring::SweepGroup());  // and a spare group to end on
  auto vertexAt = [](int v) { return static_cast<int32_t>(static_cast<size_t>(v) * sizeof(spring::SweepVertex)); };
  auto springAt = [](size_t k) { return static_cast<int32_t>(k * sizeof(Constraint)); };
  size_t placed = 0;
  for (size_t g = 0; g < sweepGroups_.size(); ++g) {
    spring::SweepGroup& group = sweepGroups_[g];
    for (int k = 0; k < 4; ++k) {
      const int s = g < lanes.size() ? lanes[g].spring[k] : -1;
      if (s < 0) {
        group.from[k] = vertexAt(spareFrom), group.to[k] = vertexAt(spareTo), group.spring[k] = springAt(total);
        continue;
      }
      const size_t us = static_cast<size_t>(s);
      springs_[placed] = slots[slotOf[us]];
      placedAt[us] = &springs_[placed];
      group.from[k] = vertexAt(plain[us].from), group.to[k] = vertexAt(plain[us].to),
      group.spring[k] = springAt(placed);
      ++placed;
    }
  }
  // Each vertex lists its springs in the plain order, which is how `plain` meets them.
  springLists_.assign(placedAt.begin(), placedAt.end());
  size_t listed = 0;
  for (int v : relaxOrder_) {
    const size_t count = static_cast<size_t>(counts[static_cast<size_t>(v)]);
    VectorDataSet[static_cast<size_t>(v)].constraints =
        std::span<Constraint* const>(springLists_.data() + listed, count);
    listed += count;
  }
  sweepVertices_.assign(static_cast<size_t>(n) + 2, spring::SweepVertex());
  sweepVertices_[static_cast<size_t>(spareTo)].position.x = 1;  // both pinned: no lane moves
}

void SlimeSheet::Relax() {
  const size_t n = VectorDataSet.size();
  const Vector3* positions = newPos->data();
  VectorData* data = VectorDataSet.data();
  spring::SweepVertex* s = sweepVertices_.data();
#if defined(GX_FLOAT4)
  // Sixteen-byte loads and stores where the four bytes past a vector are still ours (the next
  // position, which the next store rewrites; the padding after a velocity): the last position
  // goes by its twelve bytes.
  static_assert(offsetof(VectorData, velocity) + 16 <= sizeof(VectorData));
  const f4::F4 xyz = f4::Load(spring::kMoveMasks[0]);
  for (size_t v = 0; v < n; ++v) {
    const VectorData& d = data[v];
    f4::Store(s[v].moveMask, f4::Load(spring::kMoveMasks[spring::PinBits(d)]));
    f4::Store(&s[v].position.x, v + 1 < n ? f4::And(f4::LoadUnaligned(&positions[v]), xyz) : f4::LoadXYZ(positions[v]));
    f4::Store(&s[v].velocity.x, f4::And(f4::LoadUnaligned(&d.velocity), xyz));
  }
#else
  for (size_t v = 0; v < n; ++v) {
    const VectorData& d = data[v];
    const uint32_t* mask = spring::kMoveMasks[spring::PinBits(d)];
    std::copy(mask, mask + 4, s[v].moveMask);
    s[v].position = {positions[v].x, positions[v].y, positions[v].z, 0};
    s[v].velocity = {d.velocity.x, d.velocity.y, d.velocity.z, 0};
  }
#endif
  spring::Sweep(s, sweepGroups_, springs_.data(), 2 - Tightness, physicsStrength, Stretchiness);
  // Pinned vertices keep their velocity: the sweep's copy of it is not theirs to keep.
  Vector3* out = newPos->data();
  for (size_t v = 0; v < n; ++v) {
#if defined(GX_FLOAT4)
    if (v + 1 < n)
      f4::StoreUnaligned(&out[v], f4::Load(&s[v].position.x));
    else
      f4::StoreXYZ(out[v], f4::Load(&s[v].position.x));
    if (s[v].IsFree()) f4::StoreXYZ(data[v].velocity, f4::Load(&s[v].velocity.x));
#else
    out[v] = {s[v].position.x, s[v].position.y, s[v].position.z};
    if (s[v].IsFree()) data[v].velocity = {s[v].velocity.x, s[v].velocity.y, s[v].velocity.z};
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
