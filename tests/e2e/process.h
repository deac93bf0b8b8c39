#pragma once

#include <sys/resource.h>
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

// Starting the real binary and the X tools that drive it.
namespace e2e {

// The test's own environment, with each "NAME=value" of `vars` put in (replacing the
// entry of that name, if there is one).
std::vector<std::string> TestEnvironment(const std::vector<std::string>& vars = {});

// The environment a program under test starts with: the test's own, without what would
// lead it to a display other than DISPLAY's X server under test (the Wayland desktop a
// suite may be run from), and with HOME and the XDG user folders inside `dir`, so that
// nothing lands in the user's own. The runtime folder is made here, private as a
// desktop session gives it (Qt wants one). Then the variables in `set` ("NAME=value")
// replace or join those, and the names in `unset` go.
std::vector<std::string> ProgramEnvironment(const std::filesystem::path& dir,
                                            const std::vector<std::string>& set = {},
                                            const std::vector<std::string>& unset = {});

// What a process is started with; Start makes all of it before the fork, since in a
// process with threads the child may do little more than exec.
struct Launch {
  std::vector<std::string> argv = {};                // argv[0]: a path, or a name looked up on PATH
  std::filesystem::path cwd = {};                    // empty: the test's own working directory
  std::vector<std::string> env = TestEnvironment();  // exactly the process's environment
  int output = -1;  // standard output to this descriptor; -1: relayed to the test's own
  int error = -1;   // standard error likewise
  rlim_t file_size_limit = RLIM_INFINITY;
  std::vector<int> closed = {};  // descriptors the process starts without, as `2>&-` leaves it
};

// The one way the suites start a process: as a shell starts a command, with no signal
// blocked and SIGPIPE and SIGXFSZ at their defaults whatever the test's own are, so a
// program that needs one ignored must do it itself. The descriptors given are the
// caller's to close. The process is killed when the thread that started it ends, and what
// it writes to the test's own output passes through a pipe of the test's (no process
// holds the output of whatever runs the suite). A child that cannot enter `cwd` ends
// with 126, one whose limit cannot be set with 125, one that cannot exec with 127, one
// whose test has already ended with 124.
pid_t Start(const Launch& launch);

// Start, with standard output going to a pipe whose reading end is stored in *output
// (closed by the caller); -1 and no process when no pipe could be made.
pid_t StartWithOutput(Launch launch, int* output);

// Reads the pipe until a whole line equal to `line` has come; false when it has not
// within `timeout`, or the pipe was closed first.
bool WaitForLine(int output, const std::string& line, std::chrono::milliseconds timeout);

// Asks `done` every 20 ms until it is true; false when it is not within `timeout`.
template <typename Done>
bool WaitFor(Done done, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    if (done()) return true;
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

// The exit code once the process ends, or -1 after `timeout` (the process is then
// killed). A process killed by a signal gives 128 + the signal.
int WaitExit(pid_t pid, std::chrono::milliseconds timeout);

// True while the process has not ended.
bool StillRunning(pid_t pid);

// Where the process's descriptor leads, as /proc shows it ("/dev/null", a file's path,
// "socket:[N]"); "" when it has no such descriptor.
std::string DescriptorTarget(pid_t pid, int fd);

// Whether one of the process's descriptors leads to the file.
bool HoldsOpen(pid_t pid, const std::filesystem::path& file);

// Reads the descriptor to its end and closes it.
std::string ReadAll(int fd);

// Runs a helper to its end through StartWithOutput and returns what it printed,
// without the last line end unless `raw`.
std::string Output(const std::vector<std::string>& argv, int* exit_code = nullptr,
                   bool raw = false);

// Output, with the helper's standard error dropped: for the searches among the X
// server's windows, which report each window that went while they looked (windows of
// the program under test come and go), a failure of neither the test nor the program.
std::string OutputWithoutErrors(const std::vector<std::string>& argv, int* exit_code = nullptr);

// The binary under test.
inline const char* Binary() {
  return QUORVALE_BINARY;
}

}  // namespace e2e
