// Speed of the generator and of the distribution test's parts. Run with
// --benchmark_repetitions=N --benchmark_report_aggregates_only=true for medians.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "distribution/test.h"
#include "position/generate.h"
#include "position/random.h"

namespace {

void ClearTally() {
  Test::TestPositions.Fill(ShortString8{});
  Test::TestCounts.Fill(0);
}

// A tally holding all 960 keys, as it does for nearly the whole of a test run.
void FillTally() {
  ClearTally();
  Generate::SetRandomState(1);
  for (int i = 0; i < 20000; ++i) {
    Generate::NewPosition();
    Test::Tally(Test::PositionKey());
  }
}

void BM_NewPosition(benchmark::State& state) {
  Generate::SetRandomState(1);
  for (auto _ : state) {
    Generate::NewPosition();
    benchmark::DoNotOptimize(Generate::BackRank);
  }
}
BENCHMARK(BM_NewPosition);

void BM_KeyAndTally(benchmark::State& state) {
  FillTally();
  for (auto _ : state) {
    Generate::NewPosition();
    Test::Tally(Test::PositionKey());
  }
  ClearTally();
}
BENCHMARK(BM_KeyAndTally);

struct InTempDir {
  std::filesystem::path previous = std::filesystem::current_path();
  std::filesystem::path dir = std::filesystem::temp_directory_path() / "quorvale-bench";
  InTempDir() {
    std::filesystem::create_directories(dir);
    std::filesystem::current_path(dir);
  }
  ~InTempDir() {
    std::filesystem::current_path(previous);
    std::filesystem::remove_all(dir);
  }
};

void BM_WriteReport(benchmark::State& state) {
  InTempDir here;
  FillTally();
  for (auto _ : state) Test::WriteReport();
  ClearTally();
}
BENCHMARK(BM_WriteReport)->Unit(benchmark::kMicrosecond);

// The 960000 draws of a test run without the tally, to set RunTest against.
void BM_BareDraws960000(benchmark::State& state) {
  for (auto _ : state) {
    Generate::SeedFromClock();
    for (int i = 0; i < Test::kDraws; ++i) {
      Generate::NewPosition();
      benchmark::DoNotOptimize(Generate::BackRank);
    }
  }
}
BENCHMARK(BM_BareDraws960000)->Unit(benchmark::kMillisecond);

void BM_RunTest(benchmark::State& state) {
  InTempDir here;
  for (auto _ : state) {
    state.PauseTiming();
    ClearTally();
    state.ResumeTiming();
    Test::RunTest();
  }
  ClearTally();
}
BENCHMARK(BM_RunTest)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
