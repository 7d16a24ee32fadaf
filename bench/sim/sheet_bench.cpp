// The slime sheet's frame step and its spring relaxation, on the default sheet and scaled up.
// A counting allocator checks that a step allocates nothing: each step benchmark reports
// heap_allocs (allocations per step) and fails if it is not zero.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "bench/sim/CountingAllocator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/common/Utilities.h"
#include "game/sim/SlimeSheet.h"

namespace gx {
namespace {

void Prepare(SlimeSheet& sheet, int limitX, int limitY) {
  Log::SetConsoleLevel(LogLevel::Warning);
  referenceFPS = 30.0f;
  Random::InitState(42);
  sheet.LimitX = limitX;
  sheet.LimitY = limitY;
  sheet.ApplyFixedPhysicsValues();
  sheet.Init();
  sheet.currentPhysicsSpeed = sheet.SpeedOfPhysics;
}

// A finger circling the middle of the sheet, 0.2 local units a frame.
SimFinger CirclingFinger(int frame) {
  const float a0 = 0.1f * static_cast<float>(frame - 1), a1 = 0.1f * static_cast<float>(frame);
  SimFinger f;
  f.isTouching = f.wasTouching = true;
  f.lastPos = {2 * std::cos(a0), 2 * std::sin(a0)};
  f.currentPos = {2 * std::cos(a1), 2 * std::sin(a1)};
  f.startPos = f.lastPos;
  return f;
}

void FrameStep(benchmark::State& state) {
  const int limitX = static_cast<int>(state.range(0)), limitY = static_cast<int>(state.range(1));
  const bool dragging = state.range(2) != 0;
  SlimeSheet sheet;
  Prepare(sheet, limitX, limitY);
  SimHooks hooks;
  SlimeSounds sounds;
  FrameInput in;
  SimFinger finger;
  int frame = 1;
  const long before = bench::HeapAllocations();
  for (auto _ : state) {
    in.frame = frame;
    if (dragging) {
      finger = CirclingFinger(frame);
      in.fingers = std::span<const SimFinger>(&finger, 1);
    }
    benchmark::DoNotOptimize(sheet.Step(in, hooks, sounds));
    ++frame;
  }
  const long allocs = bench::HeapAllocations() - before;
  state.counters["heap_allocs"] = benchmark::Counter(static_cast<double>(allocs), benchmark::Counter::kAvgIterations);
  state.counters["vertices"] = limitX * limitY;
  if (allocs != 0) state.SkipWithError("the frame step allocated");
}
BENCHMARK(FrameStep)
    ->ArgNames({"x", "y", "finger"})
    ->Args({40, 38, 0})
    ->Args({40, 38, 1})
    ->Args({80, 76, 0})
    ->Args({80, 76, 1})
    ->Args({160, 152, 0})
    ->Args({160, 152, 1})
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// A pressed, moving sheet to relax: the springs then do real work every sweep.
void Dent(SlimeSheet& sheet) {
  SimHooks hooks;
  SlimeSounds sounds;
  FrameInput in;
  for (int frame = 1; frame <= 20; ++frame) {
    SimFinger f = CirclingFinger(frame);
    in.frame = frame;
    in.fingers = std::span<const SimFinger>(&f, 1);
    sheet.Step(in, hooks, sounds);
  }
}

// The sheet's own relaxation: in waves (what the step runs) or vertex by vertex from the middle
// outward (the plain order); both give the same bits.
void Relaxation(benchmark::State& state) {
  SlimeSheet sheet;
  Prepare(sheet, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  Dent(sheet);
  const bool waves = state.range(2) != 0;
  for (auto _ : state) {
    if (waves) sheet.Relax();
    else sheet.RelaxInPlainOrder();
    benchmark::ClobberMemory();
  }
  const double springs = static_cast<double>(sheet.Springs().size());
  state.counters["springs"] = springs;
  state.counters["ns_per_spring"] = benchmark::Counter(
      springs * static_cast<double>(state.iterations()) * 1e-9, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(Relaxation)
    ->ArgNames({"x", "y", "waves"})
    ->Args({40, 38, 0})
    ->Args({40, 38, 1})
    ->Args({80, 76, 0})
    ->Args({80, 76, 1})
    ->Args({160, 152, 0})
    ->Args({160, 152, 1})
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// The same springs one at a time from a flat list, in the fixed order or shuffled: the gap
// between the two is the cost of the chain of springs that share vertices.
struct FlatSpring {
  int i, j;
  float restDistance, strength;
};

void RelaxFlat(SlimeSheet& s, const std::vector<FlatSpring>& springs) {
  Vector3* P = s.newPos->data();
  VectorData* V = s.VectorDataSet.data();
  const float scale = 2 - s.Tightness, ps = s.physicsStrength, st = s.Stretchiness;
  for (const FlatSpring& c : springs) {
    Vector3 d = P[c.j] - P[c.i];
    const float m = d.magnitude();
    if (m > 0) d = d * c.strength * ps * st * (1 - c.restDistance * scale / m);
    VectorData& a = V[c.i];
    if (!a.isCurrentlyFixed()) {
      a.velocity += d;
      P[c.i] += d;
    } else if (a.isBubble) {
      P[c.i].x += d.x;
      P[c.i].y += d.y;
    }
    VectorData& b = V[c.j];
    if (!b.isCurrentlyFixed()) {
      b.velocity -= d;
      P[c.j] -= d;
    } else if (b.isBubble) {
      P[c.j].x -= d.x;
      P[c.j].y -= d.y;
    }
  }
}

void SpringsFlat(benchmark::State& state) {
  const bool shuffled = state.range(0) != 0;
  SlimeSheet sheet;
  Prepare(sheet, 40, 38);
  Dent(sheet);
  std::vector<FlatSpring> springs;
  for (int j = 0; j < sheet.LimitY; ++j) {
    const int row = j <= sheet.MidPointY ? sheet.MidPointY - j : j;
    for (int k = 0; k < sheet.LimitX; ++k) {
      const int column = k <= sheet.MidPointX ? sheet.MidPointX - k : k;
      const int i = sheet.vindex(column, row);
      for (const Constraint* c : sheet.VectorDataSet[static_cast<size_t>(i)].constraints)
        springs.push_back({i, c->i, c->restDistance, c->strength});
    }
  }
  if (shuffled) std::shuffle(springs.begin(), springs.end(), std::mt19937(7));
  for (auto _ : state) {
    RelaxFlat(sheet, springs);
    benchmark::ClobberMemory();
  }
  state.counters["ns_per_spring"] = benchmark::Counter(
      static_cast<double>(springs.size()) * static_cast<double>(state.iterations()) * 1e-9,
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(SpringsFlat)
    ->ArgName("shuffled")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace gx
