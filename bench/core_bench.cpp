// Speed of the generator and of the distribution test's parts. Run with
// --benchmark_repetitions=N --benchmark_report_aggregates_only=true for medians, in a
// scratch directory (RunTest writes its report into the working directory). The tally's
// benchmarks run once per version of its search; a version this CPU lacks is skipped.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "distribution/test.h"
#include "position/generate.h"
#include "position/random.h"

namespace {

using Test::ClearTally;
using Test::SearchPath;

// Makes Tally use `path` while it lives; false (and the benchmark skipped) when this CPU
// cannot run it.
class UsingPath {
 public:
  UsingPath(benchmark::State& state, SearchPath path) {
    runs_ = Test::CpuRuns(path);
    if (runs_)
      Test::UseSearchPath(path);
    else
      state.SkipWithError((std::string("this CPU lacks ") + Test::SearchPathName(path)).c_str());
  }
  ~UsingPath() { Test::UseSearchPath(Test::BestSearchPath()); }
  UsingPath(const UsingPath&) = delete;
  UsingPath& operator=(const UsingPath&) = delete;
  explicit operator bool() const { return runs_; }

 private:
  bool runs_;
};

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

void BM_KeyAndTally(benchmark::State& state, SearchPath path) {
  UsingPath using_path(state, path);
  if (!using_path) return;
  FillTally();
  for (auto _ : state) {
    Generate::NewPosition();
    Test::Tally(Test::PositionKey());
  }
  ClearTally();
}
BENCHMARK_CAPTURE(BM_KeyAndTally, scalar, SearchPath::Scalar);
BENCHMARK_CAPTURE(BM_KeyAndTally, sse2, SearchPath::Sse2);
BENCHMARK_CAPTURE(BM_KeyAndTally, avx2, SearchPath::Avx2);

// The same draw counted as RunTest counts it, the key packed straight from the position.
void BM_TallyPosition(benchmark::State& state, SearchPath path) {
  UsingPath using_path(state, path);
  if (!using_path) return;
  FillTally();
  for (auto _ : state) {
    Generate::NewPosition();
    Test::TallyPosition();
  }
  ClearTally();
}
BENCHMARK_CAPTURE(BM_TallyPosition, scalar, SearchPath::Scalar);
BENCHMARK_CAPTURE(BM_TallyPosition, sse2, SearchPath::Sse2);
BENCHMARK_CAPTURE(BM_TallyPosition, avx2, SearchPath::Avx2);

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

void BM_RunTest(benchmark::State& state, SearchPath path) {
  UsingPath using_path(state, path);
  if (!using_path) return;
  InTempDir here;
  for (auto _ : state) {
    state.PauseTiming();
    ClearTally();
    state.ResumeTiming();
    Test::RunTest();
  }
  ClearTally();
}
BENCHMARK_CAPTURE(BM_RunTest, scalar, SearchPath::Scalar)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RunTest, sse2, SearchPath::Sse2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RunTest, avx2, SearchPath::Avx2)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
