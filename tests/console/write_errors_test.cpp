#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <string>

#include "run_program.h"

namespace {

using positions_test::RunPositions;

struct WriteFault {
  const char* name;
  std::vector<std::string> arguments;
  const char* stdout_to;
  int error;  // errno
};

class WriteFaults : public testing::TestWithParam<WriteFault> {};

// A write that fails is never silence or success: the system's words for it, exit 1.
// A closed standard output is such a failure too; nothing is put in its place.
TEST_P(WriteFaults, SayWriteErrorWithTheSystemsReasonAndExit1) {
  const auto ran = RunPositions(GetParam().arguments, GetParam().stdout_to);
  EXPECT_EQ(ran.err, std::string("quorvale-positions: write error: ") +
                         std::strerror(GetParam().error) + "\n");
  EXPECT_EQ(ran.code, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Table, WriteFaults,
    testing::Values(
        WriteFault{"FullDiskOneRecord", {"--number", "518"}, ">/dev/full", ENOSPC},
        WriteFault{"FullDiskManyBlocks", {"-n", "4294967295", "-f", "pgn"}, ">/dev/full", ENOSPC},
        WriteFault{"FullDiskSvgSheet", {"--all", "-f", "svg"}, ">/dev/full", ENOSPC},
        WriteFault{"ClosedOutputSvg", {"--number", "312", "-f", "svg"}, ">&-", EBADF},
        WriteFault{"FullDiskHelp", {"--help"}, ">/dev/full", ENOSPC},
        WriteFault{"ClosedOutput", {"--all"}, ">&-", EBADF},
        WriteFault{"ClosedOutputVersion", {"--version"}, ">&-", EBADF}),
    [](const auto& test) { return std::string(test.param.name); });

// A reader that goes away ends the program as it ends the system's own filters: by
// SIGPIPE, with no message, however much was still to come. Where SIGPIPE was ignored
// before the start, it is no write error either.
TEST(ReaderGoesAway, EndsTheProgramWithoutAMessage) {
  const std::vector<std::string> endless = {"-n", "4294967295", "-f", "fen"};
  const auto killed = RunPositions(endless, "| head -c 100 >/dev/null");
  EXPECT_EQ(killed.code, 128 + SIGPIPE);
  EXPECT_EQ(killed.err, "");
  const auto ignored = RunPositions(endless, "| head -c 100 >/dev/null", "trap '' PIPE");
  EXPECT_EQ(ignored.code, 0);
  EXPECT_EQ(ignored.err, "");
  // A sheet goes the same way, its document left unfinished.
  const auto sheet = RunPositions({"-n", "4294967295", "-f", "svg"}, "| head -c 100 >/dev/null");
  EXPECT_EQ(sheet.code, 128 + SIGPIPE);
  EXPECT_EQ(sheet.err, "");
}

}  // namespace
