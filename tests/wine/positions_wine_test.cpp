// quorvale-positions.exe under Wine against the Linux build's quorvale-positions: the
// same records byte for byte but for the line ends, which are each system's own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../console/run_program.h"
#include "wine_prefix.h"

namespace {

using wine::Required;
using wine::WinePrefix;

using positions_test::Ran;

std::string CrLf(const std::string& lf) {
  std::string text;
  for (const char c : lf) text += c == '\n' ? std::string("\r\n") : std::string(1, c);
  return text;
}

class PositionsExe : public wine::WineTest {
 protected:
  // Runs quorvale-positions.exe in the prefix, as RunThroughSh runs a program.
  Ran Windows(const std::vector<std::string>& arguments, const std::string& stdout_to = "") {
    return positions_test::RunThroughSh(
        prefix_.InPrefix("wine", {Required("QUORVALE_WINDOWS_BUILD") + "/quorvale-positions.exe"}),
        arguments, stdout_to);
  }
  static std::string Linux(const std::vector<std::string>& arguments) {
    std::vector<std::string> argv = {Required("QUORVALE_WINDOWS_BUILD") +
                                     "/tests/quorvale-positions"};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    return e2e::Output(argv, nullptr, true);
  }

  WinePrefix prefix_;
};

TEST_F(PositionsExe, WritesTheLinuxBuildsBytesWithCrLfLineEnds) {
  for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
           {"--seed", "20261222", "-n", "40", "-f", "fen"},
           {"--seed", "4294967295", "-n", "40", "--distinct", "--exclude", "518", "-f", "pgn",
            "--event", "Open \"A\""},
           {"-s", "7", "-n", "5"},
           {"-s", "7", "-n", "5", "-f", "diagram"},
           {"--all", "-f", "epd", "--shredder"},
           {"--number", "0,518,959", "-f", "number"},
           {"--number", "312", "-f", "svg"},
           {"-s", "7", "-n", "4", "-f", "svg"},
           {"--help"}}) {
    const Ran ran = Windows(arguments);
    EXPECT_EQ(ran.code, 0) << arguments[0];
    const std::string linux_out = Linux(arguments);
    ASSERT_FALSE(linux_out.empty());
    EXPECT_EQ(ran.out, CrLf(linux_out)) << arguments[0] << " " << arguments[1];
  }
}

TEST_F(PositionsExe, RefusesABadCommandLineWithExit2AndNoOutput) {
  const Ran ran = Windows({"--count", "abc"});
  EXPECT_EQ(ran.code, 2);
  EXPECT_EQ(ran.out, "");
  EXPECT_EQ(ran.err,
            "quorvale-positions: --count takes a whole number from 1 to 4294967295, not 'abc'\r\n"
            "Try 'quorvale-positions --help'.\r\n");
}

// On Windows a reader that goes away ends the program quietly with exit code 0, as
// the system's own filters end there; a full disk is a write error.
TEST_F(PositionsExe, AReaderThatGoesAwayIsNoWriteErrorButAFullDiskIs) {
  const Ran head = Windows({"-n", "4294967295", "-f", "fen"}, "| head -c 100 >/dev/null");
  EXPECT_EQ(head.code, 0);
  EXPECT_EQ(head.err, "");
  const Ran full = Windows({"-n", "5"}, ">/dev/full");
  EXPECT_EQ(full.code, 1);
  EXPECT_EQ(full.err.rfind("quorvale-positions: write error: ", 0), 0u) << full.err;
}

}  // namespace
