// The slime sheet's frame step and its spring relaxation, on the default sheet and scaled up.
// A counting allocator checks that a step allocates nothing: each step benchmark reports
// heap_allocs (allocations per step) and fails if it is not zero.
#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

#include "bench/BenchMain.h"
#include "bench/sim/CountingAllocator.h"
#include "bench/sim/SheetScenarios.h"

namespace gx {
namespace {

using bench::Dent;
using bench::Prepare;

// Every grid size, each with the third argument off and on.
void OnEveryGrid(benchmark::internal::Benchmark* b) {
  for (const bench::GridSize g : bench::kGridSizes)
    for (int on : {0, 1}) b->Args({g.x, g.y, on});
}

void FrameStep(benchmark::State& state) {
  const int limitX = static_cast<int>(state.range(0)), limitY = static_cast<int>(state.range(1));
  bench::SteppedSheet sheet(limitX, limitY, state.range(2) != 0);
  const long before = bench::HeapAllocations();
  for (auto _ : state) benchmark::DoNotOptimize(sheet.Step());
  const long allocs = bench::HeapAllocations() - before;
  state.counters["heap_allocs"] = benchmark::Counter(static_cast<double>(allocs), benchmark::Counter::kAvgIterations);
  state.counters["vertices"] = limitX * limitY;
  if (allocs != 0) bench::Fail(state, "the frame step allocated");
}
BENCHMARK(FrameStep)->ArgNames({"x", "y", "finger"})->Apply(OnEveryGrid)->Unit(benchmark::kMicrosecond);

// The game's sheet with the circling finger and coins in the pressing band: what coins rising
// through the slime add to the step.
void FrameStepWithPressingCoins(benchmark::State& state) {
  const int coins = static_cast<int>(state.range(0));
  bench::SteppedSheet sheet(40, 38, true, coins);
  for (auto _ : state) benchmark::DoNotOptimize(sheet.Step());
  state.counters["coins"] = coins;
}
BENCHMARK(FrameStepWithPressingCoins)->ArgName("coins")->Arg(0)->Arg(50)->Unit(benchmark::kMicrosecond);

// The step's kernels one at a time on the game's sheet (the same runs as bench_sim_timing's, which
// scripts/bench-wasm compares with WebAssembly).
void Kernel(benchmark::State& state, const bench::Kernel& kernel) {
  const std::function<void()> run = kernel.make();
  for (auto _ : state) {
    run();
    benchmark::ClobberMemory();
  }
}
const bool kKernelsRegistered = [] {
  for (const bench::Kernel& k : bench::Kernels())
    benchmark::RegisterBenchmark(k.name, Kernel, k)->Unit(benchmark::kMicrosecond);
  return true;
}();

// The sheet's own relaxation: in groups of four (what the step runs; the argument keeps its
// earlier name `waves`, so results compare) or vertex by vertex from the middle outward (the
// plain order); both give the same bits.
void Relaxation(benchmark::State& state) {
  SlimeSheet sheet;
  Prepare(sheet, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  Dent(sheet);
  const bool waves = state.range(2) != 0;
  for (auto _ : state) {
    if (waves)
      sheet.Relax();
    else
      sheet.RelaxInPlainOrder();
    benchmark::ClobberMemory();
  }
  const double springs = static_cast<double>(sheet.Springs().size());
  state.counters["springs"] = springs;
  state.counters["per_spring"] = bench::TimePerItem(springs, state);
}
BENCHMARK(Relaxation)->ArgNames({"x", "y", "waves"})->Apply(OnEveryGrid)->Unit(benchmark::kMicrosecond);

// The same springs one at a time from a flat list, in the fixed order or shuffled: the gap
// between the two is the cost of the chain of springs that share vertices.
void SpringsFlat(benchmark::State& state) {
  const bool shuffled = state.range(0) != 0;
  SlimeSheet sheet;
  Prepare(sheet, 40, 38);
  Dent(sheet);
  const std::vector<bench::FlatSpring> springs = bench::FlatSprings(sheet, shuffled);
  for (auto _ : state) {
    bench::RelaxFlat(sheet, springs);
    benchmark::ClobberMemory();
  }
  state.counters["per_spring"] = bench::TimePerItem(static_cast<double>(springs.size()), state);
}
BENCHMARK(SpringsFlat)->ArgName("shuffled")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace gx
