// Encoding and decoding slime records: one typical file, and streams of 1 to 100,000 records whose
// time per record should not grow with the stream.
#include <benchmark/benchmark.h>

#include "bench/BenchMain.h"
#include "bench/slimes/TypicalSlime.h"
#include "game/codec/NrbfDecode.h"
#include "game/codec/NrbfEncode.h"
#include "game/slimes/SlimeFile.h"

namespace gx {
namespace {

// Times the codec in both directions, for a single slime and for collections of growing size.
// Inputs are built before each timed loop, so only the codec and the lifetime of its results are
// measured. The single-slime decode calls the free function each time, while the collection decode
// keeps one Decoder across iterations.
void BM_DecodeTypicalFile(benchmark::State& state) {
  const std::vector<uint8_t> file = EncodeSlimeFile(bench::TypicalSlime(0.25f), {1, 4, 0});
  // The file starts with six bytes that are not part of the record stream, so decoding begins
  // after them, and the byte rate below leaves them out too.
  const std::span<const uint8_t> stream = std::span(file).subspan(6);
  for (auto _ : state) {
    // A new object each time, so no decode starts from fields filled by the one before; its
    // construction and destruction are part of the time.
    SlimeProperties out;
    std::string error;
    if (!nrbf::Decode(stream, out, error)) bench::Fail(state, error.c_str());
    benchmark::DoNotOptimize(out);
  }
  state.SetItemsProcessed(state.iterations());
  state.SetBytesProcessed(int64_t(state.iterations() * stream.size()));
}
BENCHMARK(BM_DecodeTypicalFile);

void BM_EncodeTypicalFile(benchmark::State& state) {
  const SlimeProperties slime = bench::TypicalSlime(0.25f);
  for (auto _ : state) benchmark::DoNotOptimize(nrbf::Encode(slime));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EncodeTypicalFile);

void BM_DecodeRecords(benchmark::State& state) {
  const int n = int(state.range(0));
  const std::vector<uint8_t> stream = nrbf::Encode(bench::TypicalCollection(n));
  // One decoder for the run, as a caller decoding stream after stream would keep.
  nrbf::Decoder decoder;
  for (auto _ : state) {
    bench::SlimeCollection out;
    std::string error;
    if (!decoder.Decode(stream, out, error)) bench::Fail(state, error.c_str());
    benchmark::DoNotOptimize(out);
  }
  state.SetItemsProcessed(state.iterations() * n);
  // Whatever a stream holds just once is spread over n, so this figure is highest in weight for n
  // = 1. The range starts at 1, which keeps the divisor above zero.
  state.counters["bytes_per_record"] = double(stream.size()) / n;
}
BENCHMARK(BM_DecodeRecords)->RangeMultiplier(10)->Range(1, 100000)->Unit(benchmark::kMicrosecond);

void BM_EncodeRecords(benchmark::State& state) {
  const int n = int(state.range(0));
  const bench::SlimeCollection records = bench::TypicalCollection(n);
  for (auto _ : state) benchmark::DoNotOptimize(nrbf::Encode(records));
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_EncodeRecords)->RangeMultiplier(10)->Range(1, 100000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace gx
