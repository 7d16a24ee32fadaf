// What every benchmark program shares (bench/BenchMain.cpp is their main).
#pragma once

#include <benchmark/benchmark.h>

#include <string>

namespace gx::bench {

// The benchmark could not measure what it is for (a missing font, no GL context, an allocation where
// none may be): it reports why and the program ends with a failure once every benchmark has run.
void Fail(benchmark::State& state, const std::string& why);

// Time per item of the loop (a counter in seconds, printed with its unit: "1.2ns").
inline benchmark::Counter TimePerItem(double itemsPerIteration, const benchmark::State& state) {
  return benchmark::Counter(itemsPerIteration * static_cast<double>(state.iterations()),
                            benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace gx::bench
