#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

// Starting the real binary and the X tools that drive it.
namespace e2e {

// Starts argv[0] (a path, or a name looked up on PATH) in `cwd`, with `env` added to
// the environment, standard output and error going to the test's own.
pid_t Spawn(const std::vector<std::string>& argv, const std::filesystem::path& cwd,
            const std::vector<std::string>& env = {});

// The exit code once the process ends, or -1 after `timeout` (the process is then
// killed). A process killed by a signal gives 128 + the signal.
int WaitExit(pid_t pid, std::chrono::milliseconds timeout);

// True while the process has not ended.
bool StillRunning(pid_t pid);

// Runs a helper to its end and returns what it printed, without the last line end
// unless `raw`.
std::string Output(const std::vector<std::string>& argv, int* exit_code = nullptr,
                   bool raw = false);

// The binary under test.
inline const char* Binary() {
  return QUORVALE_BINARY;
}

}  // namespace e2e
