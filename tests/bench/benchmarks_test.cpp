// The benchmark programs as a user runs them: each run writes its reports in a folder of
// its own under the temporary folder and removes it, so two runs at once do not meet and
// the working directory (the program's own report path) is left alone; a report that
// fails there, or a folder that cannot be made, ends the run with the reason and exit
// code 1, never an abort.
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/e2e/process.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// A benchmark program started in `cwd` with TMPDIR set, its standard output and error
// going to one pipe; signals at their defaults, as a shell starts it.
class BenchmarkRun {
 public:
  BenchmarkRun(std::vector<std::string> words, const fs::path& cwd, const std::string& tmpdir,
               rlim_t file_size_limit = RLIM_INFINITY) {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) return;
    pid_ = e2e::Start({.argv = std::move(words),
                       .cwd = cwd,
                       .env = e2e::TestEnvironment({"TMPDIR=" + tmpdir}),
                       .output = ends[1],
                       .error = ends[1],
                       .file_size_limit = file_size_limit});
    ::close(ends[1]);
    output_ = ends[0];
  }

  // Waits for the end; the exit code, or 128 + the signal that ended it (-1, and the
  // run killed, when it has not ended in two minutes).
  int ExitCode() {
    said_ = e2e::ReadAll(output_);
    return e2e::WaitExit(pid_, std::chrono::minutes(2));
  }
  // What it printed, once it has ended.
  const std::string& Said() const { return said_; }

 private:
  pid_t pid_ = -1;
  int output_ = -1;
  std::string said_;
};

const std::vector<std::string> kBench = {e2e::Binary(),
                                         "--benchmark_filter=BM_WriteReport|BM_RunTest/scalar",
                                         "--benchmark_min_time=0.1"};
const std::vector<std::string> kTallyTiming = {QUORVALE_TALLY_TIMING, "1", "scalar"};

TEST(Benchmarks, TwoRunsAtOnceEachWriteInAFolderOfTheirOwn) {
  TempDir cwd, tmp;
  const std::string precious = "someone's own report\r\n";
  WriteFileBytes(cwd / "test960.txt", precious);
  for (const auto& program : {kBench, kTallyTiming}) {
    SCOPED_TRACE(program[0]);
    BenchmarkRun first(program, cwd.path(), tmp.path().string());
    BenchmarkRun second(program, cwd.path(), tmp.path().string());
    EXPECT_EQ(first.ExitCode(), 0) << first.Said();
    EXPECT_EQ(second.ExitCode(), 0) << second.Said();
    EXPECT_TRUE(fs::is_empty(tmp.path())) << "a run left its folder behind";
    EXPECT_EQ(ReadFileBytes(cwd / "test960.txt"), precious);
  }
}

struct FailureCase {
  const char* name;
  bool bench;                // quorvale_bench, else quorvale_tally_timing
  bool no_temporary_folder;  // TMPDIR names no folder, else a file-size limit
};

void PrintTo(const FailureCase& c, std::ostream* out) {
  *out << c.name;
}

class BenchmarkFailure : public testing::TestWithParam<FailureCase> {};

TEST_P(BenchmarkFailure, EndsTheRunWithTheReasonAndCodeOne) {
  const FailureCase& c = GetParam();
  TempDir cwd, tmp;
  const std::string tmpdir =
      c.no_temporary_folder ? (tmp / "missing").string() : tmp.path().string();
  BenchmarkRun run(c.bench ? kBench : kTallyTiming, cwd.path(), tmpdir,
                   c.no_temporary_folder ? RLIM_INFINITY : 8192);
  EXPECT_EQ(run.ExitCode(), 1) << run.Said();
  const std::string reason = c.no_temporary_folder ? "cannot make a folder for the reports: "
                                                   : "the report in " + tmpdir + "/quorvale-test-";
  EXPECT_NE(run.Said().find(reason), std::string::npos) << run.Said();
  if (!c.no_temporary_folder) {
    EXPECT_NE(run.Said().find("failed: I/O error 27"), std::string::npos) << run.Said();
    EXPECT_TRUE(fs::is_empty(tmp.path())) << "the run left its folder behind";
  }
  EXPECT_TRUE(fs::is_empty(cwd.path()));
}

INSTANTIATE_TEST_SUITE_P(
    Programs, BenchmarkFailure,
    testing::Values(FailureCase{"BenchReportFails", true, false},
                    FailureCase{"BenchWithoutTemporaryFolder", true, true},
                    FailureCase{"TallyTimingReportFails", false, false},
                    FailureCase{"TallyTimingWithoutTemporaryFolder", false, true}),
    [](const testing::TestParamInfo<FailureCase>& test) { return test.param.name; });

}  // namespace
