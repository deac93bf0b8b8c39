// What quorvale-positions costs on top of its draws: a million random positions as FEN
// through the program's own option reading, record writer and output buffer, into a
// sink that discards them, set against the same million bare draws in the same run.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "position/generate.h"
#include "position/random.h"
#include "console/output.h"
#include "console/run.h"

namespace {

constexpr int kPositions = 1'000'000;

class Discard : public positions::Sink {
 public:
  int Write(const char* bytes, std::size_t count) override {
    benchmark::DoNotOptimize(bytes);
    written += count;
    return 0;
  }
  std::size_t written = 0;
};

void BM_BareDraws1000000(benchmark::State& state) {
  for (auto _ : state) {
    Generate::SetRandomState(1);
    for (int i = 0; i < kPositions; ++i) Generate::NewPosition();
    benchmark::DoNotOptimize(Generate::BackRank[1]);
  }
}
BENCHMARK(BM_BareDraws1000000)->Unit(benchmark::kMillisecond);

void BM_Fen1000000(benchmark::State& state) {
  const std::vector<std::string> arguments = {
      "--seed", "1", "--count", std::to_string(kPositions), "--format", "fen"};
  for (auto _ : state) {
    Discard out, err;
    if (positions::Run(arguments, out, err) != 0) state.SkipWithError("the run failed");
    benchmark::DoNotOptimize(out.written);
  }
}
BENCHMARK(BM_Fen1000000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
