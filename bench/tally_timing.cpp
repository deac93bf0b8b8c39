// A whole distribution test against its 960000 bare draws, once per version of the
// tally's search, with nothing but std::chrono: Google Benchmark has no MinGW package,
// and this is the number the Windows build has to be held to as well.
//
//   build/bench/quorvale_tally_timing [REPETITIONS [VERSION]]
//   WINEPREFIX=... wine build-windows/bench/quorvale_tally_timing.exe [REPETITIONS]
//
// VERSION (scalar, SSE2, AVX2 or AVX512) times that one alone, e.g. for an instruction count
// under valgrind --tool=callgrind --toggle-collect='Test::RunTest()'.
//
// The two are timed alternately, so a busy spell of a shared machine hits both, and the
// median of each is printed with their ratio. The reports go to a folder of the run's
// own (ScratchReport); one that fails there ends the run with the reason and exit code 1.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/scratch_report.h"
#include "distribution/test.h"
#include "platform/os/file_io.h"
#include "platform/os/in_out_error.h"
#include "position/generate.h"
#include "position/random.h"

namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The draws of a test run without the tally, the same loop as RunTest's.
double BareDraws() {
  const auto start = Clock::now();
  Generate::SeedFromClock();
  for (int i = 0; i < Test::kDraws; ++i) Generate::NewPosition();
  const auto stop = Clock::now();
  // Keep the last position observable so the loop is not dropped as dead code.
  volatile std::uint8_t sink = Generate::BackRank[1];
  (void)sink;
  return Milliseconds(stop - start);
}

double RunTest() {
  Test::ClearTally();
  const auto start = Clock::now();
  Test::RunTest();
  return Milliseconds(Clock::now() - start);
}

void TimeEachSearch(int repetitions, const std::string& only) {
  std::printf("%d repetitions each, medians; the program uses the %s search\n", repetitions,
              Test::SearchPathName(Test::BestSearchPath()));
  std::printf("%-8s %12s %12s %8s\n", "search", "RunTest ms", "draws ms", "ratio");
  for (const Test::SearchPath path : Test::kSearchPaths) {
    if (!only.empty() && only != Test::SearchPathName(path)) continue;
    if (!Test::CpuRuns(path)) {
      std::printf("%-8s skipped: this CPU lacks it\n", Test::SearchPathName(path));
      continue;
    }
    Test::UseSearchPath(path);
    RunTest();  // warm-up: caches, page faults of the report file
    std::vector<double> run, bare;
    for (int i = 0; i < repetitions; ++i) {
      bare.push_back(BareDraws());
      run.push_back(RunTest());
    }
    const double r = Median(run), b = Median(bare);
    std::printf("%-8s %12.1f %12.1f %8.2f\n", Test::SearchPathName(path), r, b, r / b);
  }
  Test::UseSearchPath(Test::BestSearchPath());
  Test::ClearTally();
}

}  // namespace

int main(int argc, char** argv) {
  const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
  const std::string only = argc > 2 ? argv[2] : "";
  // As in the program: a write fault, such as a file-size limit, fails the report.
  platform::file_io::KeepWriteFaultsAsErrors();
  try {
    const ScratchReport scratch;
    try {
      TimeEachSearch(repetitions, only);
    } catch (const platform::EInOutError& error) {
      std::fprintf(stderr, "quorvale_tally_timing: %s\n", scratch.Failure(error).c_str());
      return 1;
    }
  } catch (const std::filesystem::filesystem_error& error) {
    std::fprintf(stderr, "quorvale_tally_timing: cannot make a folder for the reports: %s\n",
                 error.what());
    return 1;
  }
  return 0;
}
