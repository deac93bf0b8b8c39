// How the suites start processes: none may outlive the test that started it (a hung
// test is killed by ctest, its programs must go with it), and none may hold the output
// that ctest reads until it closes.
#include "process.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;

// Waits until the process runs the program it was started with: past the steps between
// fork and exec, where the kill on its parent's end is armed.
bool Execed(pid_t pid, const std::string& program) {
  const std::filesystem::path exe = "/proc/" + std::to_string(pid) + "/exe";
  return e2e::WaitFor(
      [&] {
        std::error_code error;
        return std::filesystem::read_symlink(exe, error).filename() == program;
      },
      10s);
}

TEST(StartedProcess, IsKilledWhenTheThreadThatStartedItEnds) {
  pid_t pid = -1;
  std::thread([&pid] {
    pid = e2e::Start({.argv = {"sleep", "1000"}});
    Execed(pid, "sleep");
  }).join();
  ASSERT_GT(pid, 0);
  EXPECT_TRUE(e2e::WaitFor([pid] { return !e2e::StillRunning(pid); }, 10s));
  EXPECT_EQ(e2e::WaitExit(pid, 0ms), 128 + SIGKILL);
}

TEST(StartedProcess, WritesToTheTestsOutputThroughAPipeOfTheTestsOwn) {
  const pid_t pid = e2e::Start({.argv = {"sleep", "1000"}});
  ASSERT_TRUE(Execed(pid, "sleep"));
  for (const int fd : {1, 2}) {
    const std::string target = e2e::DescriptorTarget(pid, fd);
    EXPECT_EQ(target.rfind("pipe:", 0), 0u) << fd << ": " << target;
    EXPECT_NE(target, e2e::DescriptorTarget(getpid(), fd)) << fd;
  }
  kill(pid, SIGKILL);
  e2e::WaitExit(pid, 10s);
}

}  // namespace
