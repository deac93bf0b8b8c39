// What quorvale-positions costs on top of its draws: a million random positions in each
// format through the program's own option reading, record writer and output buffer,
// into a sink that discards them, set against the same million bare draws in the same
// run.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/discard_sink.h"
#include "console/output.h"
#include "console/run.h"
#include "position/generate.h"
#include "position/random.h"

namespace {

constexpr int kPositions = 1'000'000;

void BM_BareDraws1000000(benchmark::State& state) {
  for (auto _ : state) {
    Generate::SetRandomState(1);
    for (int i = 0; i < kPositions; ++i) Generate::NewPosition();
    benchmark::DoNotOptimize(Generate::BackRank[1]);
  }
}
BENCHMARK(BM_BareDraws1000000)->Unit(benchmark::kMillisecond);

// Every format through the real Run, a million records each: aim at no more than twice
// the bare draws (three times for PGN, whose records are longest).
void BM_Format1000000(benchmark::State& state, const char* format) {
  const std::vector<std::string> arguments = {
      "--seed", "1", "--count", std::to_string(kPositions), "--format", format};
  for (auto _ : state) {
    DiscardSink out, err;
    if (positions::Run(arguments, out, err) != 0) state.SkipWithError("the run failed");
    benchmark::DoNotOptimize(out.written);
  }
}
BENCHMARK_CAPTURE(BM_Format1000000, fen, "fen")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Format1000000, epd, "epd")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Format1000000, number, "number")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Format1000000, arrangement, "arrangement")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Format1000000, pgn, "pgn")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Format1000000, listing, "listing")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
