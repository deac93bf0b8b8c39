// Speed of the generator and of the distribution test's parts. Run with
// --benchmark_repetitions=N --benchmark_report_aggregates_only=true for medians. The
// reports go to a folder of the run's own (ScratchReport); one that fails there skips
// its benchmark with the reason, and the run ends with exit code 1. The tally's
// benchmarks run once per version of its search; a version this CPU lacks is skipped.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "bench/scratch_report.h"
#include "board/board_image.h"
#include "distribution/test.h"
#include "platform/kit/png_encoding.h"
#include "platform/os/file_io.h"
#include "platform/os/in_out_error.h"
#include "position/generate.h"
#include "position/numbering.h"
#include "position/random.h"

namespace {

using Test::ClearTally;
using Test::SearchPath;

const ScratchReport* scratch = nullptr;  // this run's, made in main
bool report_failed = false;

// Runs the benchmark's body; a report that fails skips the benchmark with the reason.
template <typename Body>
void WritingReports(benchmark::State& state, Body body) {
  try {
    body();
  } catch (const platform::EInOutError& error) {
    report_failed = true;
    state.SkipWithError(scratch->Failure(error).c_str());
  }
}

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
BENCHMARK_CAPTURE(BM_KeyAndTally, avx512, SearchPath::Avx512);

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
BENCHMARK_CAPTURE(BM_TallyPosition, avx512, SearchPath::Avx512);

void BM_WriteReport(benchmark::State& state) {
  FillTally();
  WritingReports(state, [&state] {
    for (auto _ : state) Test::WriteReport();
  });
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
  WritingReports(state, [&state] {
    for (auto _ : state) {
      state.PauseTiming();
      ClearTally();
      state.ResumeTiming();
      Test::RunTest();
    }
  });
  ClearTally();
}
BENCHMARK_CAPTURE(BM_RunTest, scalar, SearchPath::Scalar)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RunTest, sse2, SearchPath::Sse2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RunTest, avx2, SearchPath::Avx2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RunTest, avx512, SearchPath::Avx512)->Unit(benchmark::kMillisecond);

// What "Copy board picture" makes on both builds before the clipboard takes it: the
// board at the window's square (45 at 96 dpi, 68 at 144) and our PNG file of it.
void BM_BoardPicturePng(benchmark::State& state) {
  const int square = static_cast<int>(state.range(0));
  const Generate::Arrangement arrangement = Generate::ArrangementOfNumber(518).value();
  for (auto _ : state) {
    const pixels::Picture image = board::DrawBoard(arrangement, square);
    benchmark::DoNotOptimize(platform::EncodePng(image));
  }
}
BENCHMARK(BM_BoardPicturePng)->Arg(45)->Arg(68)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // As in the program: a write fault, such as a file-size limit, fails the report.
  platform::file_io::KeepWriteFaultsAsErrors();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  try {
    const ScratchReport here;
    scratch = &here;
    benchmark::RunSpecifiedBenchmarks();
    scratch = nullptr;
  } catch (const std::filesystem::filesystem_error& error) {
    std::fprintf(stderr, "quorvale_bench: cannot make a folder for the reports: %s\n",
                 error.what());
    return 1;
  }
  benchmark::Shutdown();
  return report_failed ? 1 : 0;
}
