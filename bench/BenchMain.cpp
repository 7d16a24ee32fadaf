// The main of every benchmark program: nine repetitions reported as their median, mean and spread
// unless the command line asks for others, and a failing exit when a benchmark could not measure.
#include "bench/BenchMain.h"

#include <cstdio>
#include <string_view>
#include <vector>

namespace gx::bench {
namespace {
bool g_failed = false;
}  // namespace

void Fail(benchmark::State& state, const std::string& why) {
  g_failed = true;
  state.SkipWithError(why.c_str());
}

}  // namespace gx::bench

int main(int argc, char** argv) {
  std::vector<char*> args(argv, argv + argc);
  bool repetitions = false, aggregates = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    repetitions = repetitions || a.starts_with("--benchmark_repetitions");
    aggregates = aggregates || a.starts_with("--benchmark_report_aggregates_only") ||
                 a.starts_with("--benchmark_display_aggregates_only");
  }
  static char kRepetitions[] = "--benchmark_repetitions=9";
  static char kAggregates[] = "--benchmark_report_aggregates_only=true";
  if (!repetitions) args.insert(args.begin() + 1, kRepetitions);
  if (!aggregates) args.insert(args.begin() + 1, kAggregates);
  int n = static_cast<int>(args.size());
  benchmark::Initialize(&n, args.data());
  if (benchmark::ReportUnrecognizedArguments(n, args.data())) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (gx::bench::g_failed) std::fprintf(stderr, "A benchmark could not measure what it is for (see its error above)\n");
  return gx::bench::g_failed ? 1 : 0;
}
