// The sheet benchmarks' scenarios without Google Benchmark, so the web build can be timed the
// same way as the native one: each scenario warms up, then runs timed repetitions (nine unless
// told) and reports their median per iteration, named as bench_sim names its medians.
//
//   bench_sim_timing [--filter=TEXT] [--seconds=S] [--repetitions=N]
//                                                     one line per scenario: name, median in µs
//   bench_sim_timing --checksum=N                     bits of newPos and normals after N steps
#include <algorithm>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "bench/sim/SheetScenarios.h"

namespace gx::bench {
namespace {

using Clock = std::chrono::steady_clock;

volatile float g_sink;  // keeps the work of every iteration observable

// Keeps only the recipe of a scenario, so listing all of them builds no sheet. The state comes to
// life when make() is called and belongs to the function it returns, so it goes away with that
// function.
struct Scenario {
  std::string name;
  // Builds the scenario's state and returns one iteration of it.
  std::function<std::function<void()>()> make;
};

// Must spell names as Google Benchmark does from the ArgNames in sheet_bench.cpp, or the two sets
// of medians cannot be matched: FrameStep on the 40 by 38 grid with the finger on gives
// "FrameStep/x:40/y:38/finger:1".
std::string Name(const char* family, const char* third, GridSize g, int on) {
  return std::string(family) + "/x:" + std::to_string(g.x) + "/y:" + std::to_string(g.y) + "/" + third + ":" +
         std::to_string(on);
}

std::vector<Scenario> Scenarios() {
  std::vector<Scenario> list;
  for (const GridSize g : kGridSizes)
    for (int finger : {0, 1})
      list.push_back({Name("FrameStep", "finger", g, finger), [g, finger] {
                        auto s = std::make_shared<SteppedSheet>(g.x, g.y, finger != 0);
                        // std::function needs a copyable target, so the sheet sits behind a
                        // shared_ptr and copies of the function step the same one. Its state
                        // carries over: each iteration is the next frame, not a repeat of the
                        // first.
                        return std::function<void()>([s] { g_sink = s->Step().velocityTotal; });
                      }});
  for (int coins : {0, 50})
    list.push_back({"FrameStepWithPressingCoins/coins:" + std::to_string(coins), [coins] {
                      auto s = std::make_shared<SteppedSheet>(40, 38, true, coins);
                      return std::function<void()>([s] { g_sink = s->Step().velocityTotal; });
                    }});
  for (const Kernel& k : Kernels()) list.push_back({k.name, k.make});
  for (const GridSize g : kGridSizes)
    for (int waves : {0, 1})
      list.push_back({Name("Relaxation", "waves", g, waves), [g, waves] {
                        auto s = std::make_shared<SlimeSheet>();
                        Prepare(*s, g.x, g.y);
                        // Dent steps the sheet, so it has to follow Prepare, which initialises it.
                        // Both run in make(), outside the timed iterations.
                        Dent(*s);
                        return std::function<void()>([s, waves] {
                          if (waves)
                            s->Relax();
                          else
                            s->RelaxInPlainOrder();
                          g_sink = (*s->newPos)[0].z;
                        });
                      }});
  for (int shuffled : {0, 1})
    list.push_back({"SpringsFlat/shuffled:" + std::to_string(shuffled), [shuffled] {
                      auto s = std::make_shared<SlimeSheet>();
                      Prepare(*s, 40, 38);
                      Dent(*s);
                      // The list is built once, after the dent, and copies each spring's rest
                      // distance and strength. Timed iterations then walk the list without paying
                      // for its building or shuffling.
                      auto springs = std::make_shared<std::vector<FlatSpring>>(FlatSprings(*s, shuffled != 0));
                      return std::function<void()>([s, springs] {
                        RelaxFlat(*s, *springs);
                        g_sink = (*s->newPos)[0].z;
                      });
                    }});
  return list;
}

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// Seconds per iteration over `iterations` runs.
double TimeOnce(const std::function<void()>& step, long iterations) {
  // The clock is read once before and once after the whole batch, so its own cost is spread over
  // the iterations.
  const Clock::time_point start = Clock::now();
  for (long k = 0; k < iterations; ++k) step();
  return Seconds(Clock::now() - start) / static_cast<double>(iterations);
}

// The doubling stops once a batch lasts a quarter of a repetition. With 0.2 s and a step of 100
// µs, 256 runs take 25.6 ms, below the 50 ms limit, and 512 take 51.2 ms; a repetition then gets
// about 2000 iterations.
double MedianMicroseconds(const std::function<void()>& step, double repetitionSeconds, int repetitions) {
  // Warm-up, which also sizes a repetition to about repetitionSeconds.
  long iterations = 1;
  double each = TimeOnce(step, iterations);
  while (each * static_cast<double>(iterations) < repetitionSeconds / 4) {
    iterations *= 2;
    each = TimeOnce(step, iterations);
  }
  // A step longer than a repetition would round down to no iterations: 0.2 s over 0.5 s gives 0,
  // raised to 1.
  iterations = std::max(1L, static_cast<long>(repetitionSeconds / each));
  std::vector<double> times;
  for (int r = 0; r < repetitions; ++r) times.push_back(TimeOnce(step, iterations));
  // Only the middle element needs its sorted place. Nine repetitions take index 4, the fifth
  // smallest; an even count takes the upper of the two middle values.
  std::nth_element(times.begin(), times.begin() + repetitions / 2, times.end());
  return times[repetitions / 2] * 1e6;
}

int RunChecksum(int steps) {
  for (int finger : {0, 1})
    for (int coins : {0, 50}) {
      // Leaves three cases: bare, finger alone, and finger with 50 coins. Each builds a new sheet,
      // and Prepare reseeds the random generator, so no case depends on the one before.
      if (!finger && coins) continue;
      SteppedSheet s(40, 38, finger != 0, coins);
      for (int k = 0; k < steps; ++k) s.Step();
      std::printf("checksum finger:%d coins:%d steps:%d newPos %016" PRIx64 " normals %016" PRIx64 "\n", finger, coins,
                  steps, Checksum(*s.sheet.newPos), Checksum(s.sheet.normals));
    }
  return 0;
}

int Main(int argc, char** argv) {
  std::string filter;
  double seconds = 0.2;
  int repetitions = 9;
  for (int k = 1; k < argc; ++k) {
    const std::string_view a = argv[k];
    // Returns at once, so options before it have no effect and those after it are not read.
    if (a.starts_with("--checksum=")) return RunChecksum(std::atoi(argv[k] + 11));
    // Seconds and repetitions are raised to a minimum below, because the median needs at least one
    // time and a positive length to divide up. Text that is not a number reads as 0 and so gets
    // the minimum.
    if (a.starts_with("--filter="))
      filter = a.substr(9);
    else if (a.starts_with("--seconds="))
      seconds = std::max(0.01, std::atof(argv[k] + 10));
    else if (a.starts_with("--repetitions="))
      repetitions = std::max(1, std::atoi(argv[k] + 14));
    else {
      std::fprintf(stderr, "usage: %s [--filter=TEXT] [--seconds=S] [--repetitions=N] | --checksum=N\n", argv[0]);
      return 2;
    }
  }
  for (const Scenario& s : Scenarios()) {
    // Matches the text anywhere in the name; the empty default is found in every name, so all
    // scenarios run.
    if (s.name.find(filter) == std::string::npos) continue;
    std::printf("%s %.3f\n", s.name.c_str(), MedianMicroseconds(s.make(), seconds, repetitions));
    // Shows each result as soon as it is ready, even when the output goes to a pipe or a file.
    std::fflush(stdout);
  }
  return 0;
}

}  // namespace
}  // namespace gx::bench

int main(int argc, char** argv) { return gx::bench::Main(argc, argv); }
