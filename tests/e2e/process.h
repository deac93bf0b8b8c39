#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

// Starting the real binary and the X tools that drive it.
namespace e2e {

// Starts argv[0] (a path, or a name looked up on PATH) in `cwd`, with `env` added to
// the environment, standard output and error going to the test's own.
pid_t Spawn(const std::vector<std::string>& argv, const std::filesystem::path& cwd,
            const std::vector<std::string>& env = {});

// The environment a program under test starts with: the test's own, without what would
// lead it to a display other than DISPLAY's X server under test (the Wayland desktop a
// suite may be run from), and with HOME and the XDG user folders inside `dir`, so that
// nothing lands in the user's own. The runtime folder is made here, private as a
// desktop session gives it (Qt wants one). Then the variables in `set` ("NAME=value")
// replace or join those, and the names in `unset` go.
std::vector<std::string> ProgramEnvironment(const std::filesystem::path& dir,
                                            const std::vector<std::string>& set = {},
                                            const std::vector<std::string>& unset = {});

// As Spawn, with exactly `env` as the process's environment.
pid_t SpawnWithEnvironment(const std::vector<std::string>& argv, const std::filesystem::path& cwd,
                           const std::vector<std::string>& env);

// As Spawn, with the process's standard output going to a pipe whose reading end is
// stored in *output (closed by the caller).
pid_t SpawnWithOutput(const std::vector<std::string>& argv, const std::filesystem::path& cwd,
                      const std::vector<std::string>& env, int* output);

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

// Runs a helper to its end and returns what it printed, without the last line end
// unless `raw`.
std::string Output(const std::vector<std::string>& argv, int* exit_code = nullptr,
                   bool raw = false);

// The binary under test.
inline const char* Binary() {
  return QUORVALE_BINARY;
}

}  // namespace e2e
