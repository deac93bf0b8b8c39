#include <gtest/gtest.h>

#include <filesystem>

#include "../support/report_lines.h"
#include "../support/temp_dir.h"
#include "process.h"
#include "x11.h"

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

bool LooksLikeFullReport(const std::string& report) {
  const auto lines = ParseReport(report);
  return lines.has_value() && lines->size() == 960;
}

struct ArgumentCase {
  const char* name;
  std::vector<std::string> arguments;
  bool runs_test;
};

class FirstArgument : public testing::TestWithParam<ArgumentCase> {};

TEST_P(FirstArgument, DecidesWhetherTheReportIsWritten) {
  TempDir dir;
  std::vector<std::string> argv = {e2e::Binary()};
  for (const std::string& word : GetParam().arguments) argv.push_back(word);
  const pid_t pid = e2e::Spawn(argv, dir.path());
  EXPECT_EQ(e2e::WaitExit(pid, 60s), 0);
  const fs::path report = dir / "test960.txt";
  if (GetParam().runs_test) {
    ASSERT_TRUE(fs::exists(report));
    EXPECT_TRUE(LooksLikeFullReport(ReadFileBytes(report)));
  } else {
    EXPECT_FALSE(fs::exists(report));
  }
}

INSTANTIATE_TEST_SUITE_P(
    RealBinary, FirstArgument,
    testing::Values(ArgumentCase{"Upper", {"TEST"}, true},
                    ArgumentCase{"Lower", {"test"}, true},
                    ArgumentCase{"Mixed", {"tEsT"}, true},
                    ArgumentCase{"FurtherArgumentsIgnored", {"TEST", "more", "words"}, true},
                    ArgumentCase{"EmptyWordBefore", {"", "TEST"}, true},
                    ArgumentCase{"None", {}, false},
                    ArgumentCase{"Longer", {"TESTS"}, false},
                    ArgumentCase{"OptionPrefix", {"-TEST"}, false},
                    ArgumentCase{"SlashPrefix", {"/TEST"}, false},
                    ArgumentCase{"TrailingBlank", {"TEST "}, false},
                    ArgumentCase{"SecondArgument", {"x", "TEST"}, false}),
    [](const testing::TestParamInfo<ArgumentCase>& info) { return info.param.name; });

TEST(FailedReport, ShowsTheApplicationErrorBoxThenExitsWithOne) {
  TempDir dir;
  fs::create_directory(dir / "test960.txt");  // root may write anywhere, but not here
  const pid_t pid = e2e::Spawn({e2e::Binary(), "TEST"}, dir.path());
  const std::string box = e2e::WaitForWindow("Application Error", 60s);
  ASSERT_FALSE(box.empty()) << "no error box appeared";
  EXPECT_FALSE(e2e::WindowShown(" Quorvale"));
  EXPECT_TRUE(e2e::StillRunning(pid)) << "the program must wait for the box";
  e2e::PressKey(box, "Return");
  EXPECT_EQ(e2e::WaitExit(pid, 10s), 1);
  EXPECT_TRUE(fs::is_directory(dir / "test960.txt"));
}

}  // namespace
