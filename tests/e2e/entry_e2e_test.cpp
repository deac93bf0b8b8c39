// The program entry of the Linux binary, end to end: which first arguments run the
// distribution test before the window opens, and the error box and exit code 1 when
// the report cannot be written.
#include <gtest/gtest.h>

#include <filesystem>

#include "session.h"
#include "window_text.h"

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;
using e2e::Session;

struct ArgumentCase {
  const char* name;
  std::vector<std::string> arguments;
  bool runs_test;
};

class FirstArgument : public testing::TestWithParam<ArgumentCase> {};

// The test, when asked for, has finished with its report closed before the window
// shows; either way the window opens and Exit ends the program with code 0.
TEST_P(FirstArgument, DecidesWhetherTheReportIsWrittenBeforeTheWindowOpens) {
  Session session(GetParam().arguments);
  ASSERT_FALSE(session.WaitForMainWindow().empty()) << "the main window did not open";
  const fs::path report = session.dir() / "test960.txt";
  if (GetParam().runs_test) {
    ASSERT_TRUE(fs::exists(report));
    EXPECT_TRUE(e2e::IsFullReport(ReadFileBytes(report)));
  } else {
    EXPECT_FALSE(fs::exists(report));
  }
  session.Click(Main::layout::kExitButton);
  EXPECT_EQ(session.ExitCode(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    RealBinary, FirstArgument,
    testing::Values(ArgumentCase{"Upper", {"TEST"}, true}, ArgumentCase{"Lower", {"test"}, true},
                    ArgumentCase{"Mixed", {"tEsT"}, true},
                    ArgumentCase{"FurtherArgumentsIgnored", {"TEST", "more", "words"}, true},
                    ArgumentCase{"EmptyWordBefore", {"", "TEST"}, true},
                    ArgumentCase{"None", {}, false}, ArgumentCase{"Longer", {"TESTS"}, false},
                    ArgumentCase{"OptionPrefix", {"-TEST"}, false},
                    ArgumentCase{"SlashPrefix", {"/TEST"}, false},
                    ArgumentCase{"TrailingBlank", {"TEST "}, false},
                    ArgumentCase{"SecondArgument", {"x", "TEST"}, false},
                    ArgumentCase{"ToolkitOptionFirst", {"-reverse", "TEST"}, false}),
    [](const testing::TestParamInfo<ArgumentCase>& instance) { return instance.param.name; });

TEST(FailedReport, ShowsTheApplicationErrorBoxThenExitsWithOneAndNoWindow) {
  // Root may write anywhere, but not where a folder stands.
  TempDir dir;
  fs::create_directory(dir / "test960.txt");
  const pid_t pid = e2e::Start({.argv = {e2e::Binary(), "TEST"},
                                .cwd = dir.path(),
                                .env = e2e::ProgramEnvironment(dir.path())});
  const std::string box = e2e::WaitForWindow("Application Error", 60s);
  ASSERT_FALSE(box.empty()) << "no error box appeared";
  EXPECT_FALSE(e2e::WindowShown(" Quorvale"));
  EXPECT_TRUE(e2e::StillRunning(pid)) << "the program must wait for the box";
  e2e::PressKey(box, "Return");
  EXPECT_EQ(e2e::WaitExit(pid, 20s), 1);
  EXPECT_FALSE(e2e::WindowShown(" Quorvale"));
  EXPECT_TRUE(fs::is_directory(dir / "test960.txt"));
}

}  // namespace
