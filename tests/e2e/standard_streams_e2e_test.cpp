// The window program started with standard input, output or error closed, as `2>&-`
// leaves them: the report must not become one of them, and what the toolkit writes to
// standard error must not land in a file or connection of the program's.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../support/temp_dir.h"
#include "process.h"
#include "window/frm_main_layout.h"
#include "window_text.h"
#include "x11.h"

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

struct ClosedCase {
  const char* name;
  std::vector<int> closed;
};

class ClosedStandardStreams : public testing::TestWithParam<ClosedCase> {};

// Starts `quorvale TEST` in `dir` with the case's descriptors closed. XDG_RUNTIME_DIR is
// unset, so the toolkit has a warning to write to standard error.
pid_t StartWithClosed(const TempDir& dir, const std::vector<int>& closed) {
  return e2e::Start({.argv = {e2e::Binary(), "TEST"},
                     .cwd = dir.path(),
                     .env = e2e::ProgramEnvironment(dir.path(), {}, {"XDG_RUNTIME_DIR"}),
                     .closed = closed});
}

TEST_P(ClosedStandardStreams, LeadToTheNullDeviceAndTheReportHoldsOnlyItself) {
  TempDir dir;
  const pid_t pid = StartWithClosed(dir, GetParam().closed);
  const std::string window = e2e::WaitForWindow(" Quorvale", 60s);
  ASSERT_FALSE(window.empty()) << "no main window; exit code " << e2e::WaitExit(pid, 0ms);
  for (const int fd : GetParam().closed)
    EXPECT_EQ(e2e::DescriptorTarget(pid, fd), "/dev/null") << fd;
  e2e::ClickButton(window, Main::layout::kExitButton);
  EXPECT_EQ(e2e::WaitExit(pid, 20s), 0);
  EXPECT_TRUE(e2e::IsFullReport(ReadFileBytes(dir / "test960.txt")));
}

INSTANTIATE_TEST_SUITE_P(RealBinary, ClosedStandardStreams,
                         testing::Values(ClosedCase{"Input", {0}}, ClosedCase{"Output", {1}},
                                         ClosedCase{"Error", {2}},
                                         ClosedCase{"AllThree", {0, 1, 2}}),
                         [](const testing::TestParamInfo<ClosedCase>& test) {
                           return test.param.name;
                         });

}  // namespace
