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
        WriteFault{"FullDiskPdf", {"--all", "-f", "pdf", "--per-page", "1"}, ">/dev/full", ENOSPC},
        WriteFault{"ClosedOutputPdf", {"--number", "312", "-f", "pdf"}, ">&-", EBADF},
        WriteFault{"FullDiskHelp", {"--help"}, ">/dev/full", ENOSPC},
        WriteFault{"ClosedOutput", {"--all"}, ">&-", EBADF},
        WriteFault{"ClosedOutputVersion", {"--version"}, ">&-", EBADF}),
    [](const auto& test) { return std::string(test.param.name); });

// A reader that goes away ends the program as it ends the system's own filters: by
// SIGPIPE, with no message, however much was still to come.
TEST(ReaderGoesAway, EndsTheProgramBySigpipeWithoutAMessage) {
  const auto killed = RunPositions({"-n", "4294967295", "-f", "fen"}, "| head -c 100 >/dev/null");
  EXPECT_EQ(killed.code, 128 + SIGPIPE);
  EXPECT_EQ(killed.err, "");
  // A sheet goes the same way, its document left unfinished.
  const auto sheet = RunPositions({"-n", "4294967295", "-f", "svg"}, "| head -c 100 >/dev/null");
  EXPECT_EQ(sheet.code, 128 + SIGPIPE);
  EXPECT_EQ(sheet.err, "");
  const auto pdf = RunPositions({"-n", "100000", "-f", "pdf"}, "| head -c 100 >/dev/null");
  EXPECT_EQ(pdf.code, 128 + SIGPIPE);
  EXPECT_EQ(pdf.err, "");
}

// Where the parent ignored SIGPIPE (some process managers and language runtimes do)
// or blocked it, the write fails with EPIPE instead, and that is a write error as
// `seq` and `yes` say it. The program is started as such a parent starts it: SIGPIPE
// ignored or blocked, then exec.
TEST(ReaderGoesAway, WithSigpipeIgnoredOrBlockedIsAWriteError) {
  const std::vector<std::string> starters[] = {
      {"sh", "-c", "trap '' PIPE; exec \"$0\" \"$@\""},
      {"perl", "-e",
       "use POSIX; sigprocmask(SIG_BLOCK, POSIX::SigSet->new(SIGPIPE)) or die; exec @ARGV"},
  };
  for (const std::vector<std::string>& starter : starters) {
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"-n", "4294967295", "-f", "fen"}, {"--all", "-f", "pgn"}}) {
      SCOPED_TRACE(starter[0] + " " + arguments[0]);
      std::vector<std::string> program = starter;
      program.push_back(e2e::Binary());
      const auto ran = positions_test::RunThroughSh(program, arguments, "| head -c 100 >/dev/null");
      EXPECT_EQ(ran.err,
                std::string("quorvale-positions: write error: ") + std::strerror(EPIPE) + "\n");
      EXPECT_EQ(ran.code, 1);
    }
  }
}

// The seed of --print-seed is output the user asked for: when standard error cannot
// take it (full, or closed) that is a write error, with no one left to tell, and no
// position is written that could not be drawn again.
TEST(PrintSeed, WithStandardErrorFailingExits1AndWritesNothing) {
  for (const char* err_to : {"2>/dev/full", "2>&-"}) {
    SCOPED_TRACE(err_to);
    const auto ran = positions_test::RunThroughSh(
        {"sh", "-c", std::string("exec \"$0\" \"$@\" ") + err_to, e2e::Binary()},
        {"--print-seed", "-n", "3", "-f", "fen"});
    EXPECT_EQ(ran.code, 1);
    EXPECT_EQ(ran.out, "");
    EXPECT_EQ(ran.err, "");
  }
  // And with standard error fine, the seed comes first and repeats the run.
  const auto ran = RunPositions({"--print-seed", "-n", "3", "-f", "fen"});
  ASSERT_EQ(ran.code, 0);
  ASSERT_EQ(ran.err.rfind("seed ", 0), 0u) << ran.err;
  const std::string seed = ran.err.substr(5, ran.err.size() - 6);
  EXPECT_EQ(RunPositions({"--seed", seed, "-n", "3", "-f", "fen"}).out, ran.out);
}

}  // namespace
