#include "process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <utility>

extern char** environ;

namespace e2e {
namespace {

std::vector<char*> Pointers(std::vector<std::string>& words) {
  std::vector<char*> pointers;
  for (std::string& word : words) pointers.push_back(word.data());
  pointers.push_back(nullptr);
  return pointers;
}

// The name of a "NAME=value" entry.
std::string Name(const std::string& var) {
  return var.substr(0, var.find('='));
}

void Drop(std::vector<std::string>& env, const std::string& name) {
  env.erase(std::remove_if(env.begin(), env.end(),
                           [&name](const std::string& var) { return Name(var) == name; }),
            env.end());
}

// Sets "NAME=value" in place of NAME's entry, if there is one.
void Put(std::vector<std::string>& env, const std::string& var) {
  Drop(env, Name(var));
  env.push_back(var);
}

// What the processes of a test write reaches the test's own standard output or error
// through a pipe of the test's. Whatever runs the suite (ctest) waits for its output pipe
// to close; a process that outlives the test, such as a server the program started,
// would keep it open. With the relay it holds only the test's pipe, and its writes fail
// once the test has gone.
class Relay {
 public:
  // The end the processes write to, made the first time; -1 when no pipe could be made
  // (they then write where the test does).
  static int Into(int fd) {
    static Relay* output = new Relay(1);  // never destroyed: its thread runs to the end
    static Relay* error = new Relay(2);
    return fd == 1 ? output->writing_ : error->writing_;
  }

 private:
  explicit Relay(int to) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) return;
    writing_ = ends[1];
    std::thread([reading = ends[0], to] {
      char buffer[4096];
      for (ssize_t n; (n = read(reading, buffer, sizeof buffer)) > 0;)
        for (ssize_t done = 0, w; done < n; done += w)
          if ((w = write(to, buffer + done, static_cast<std::size_t>(n - done))) <= 0) break;
    }).detach();
  }
  int writing_ = -1;
};

std::filesystem::path ProcessDescriptors(pid_t pid) {
  return std::filesystem::path("/proc") / std::to_string(pid) / "fd";
}

}  // namespace

std::vector<std::string> TestEnvironment(const std::vector<std::string>& vars) {
  std::vector<std::string> env;
  for (char** var = environ; *var != nullptr; ++var) env.push_back(*var);
  for (const std::string& var : vars) Put(env, var);
  return env;
}

std::vector<std::string> ProgramEnvironment(const std::filesystem::path& dir,
                                            const std::vector<std::string>& set,
                                            const std::vector<std::string>& unset) {
  const std::filesystem::path runtime = dir / "runtime";
  std::filesystem::create_directory(runtime);
  std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);

  std::vector<std::string> env = TestEnvironment({
      "HOME=" + dir.string(),
      "XDG_CONFIG_HOME=" + (dir / ".config").string(),
      "XDG_CACHE_HOME=" + (dir / ".cache").string(),
      "XDG_STATE_HOME=" + (dir / ".local" / "state").string(),
      "XDG_DATA_HOME=" + (dir / "data").string(),
      "XDG_RUNTIME_DIR=" + runtime.string(),
  });
  for (const char* name : {"WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "QT_QPA_PLATFORM"})
    Drop(env, name);
  for (const std::string& var : set) Put(env, var);
  for (const std::string& name : unset) Drop(env, name);
  return env;
}

pid_t Start(const Launch& launch) {
  std::vector<std::string> argv = launch.argv, env = launch.env;
  const std::vector<char*> args = Pointers(argv), vars = Pointers(env);
  const char* cwd = launch.cwd.empty() ? nullptr : launch.cwd.c_str();
  const rlimit limit{launch.file_size_limit, launch.file_size_limit};
  sigset_t none;
  sigemptyset(&none);
  struct sigaction by_default {};
  by_default.sa_handler = SIG_DFL;
  sigemptyset(&by_default.sa_mask);
  const int output = launch.output != -1 ? launch.output : Relay::Into(1);
  const int error = launch.error != -1 ? launch.error : Relay::Into(2);
  const pid_t test = getpid();

  const pid_t pid = fork();
  if (pid == 0) {
    // Only async-signal-safe calls from here on.
    // A process must not outlive its test, hung or killed: the kernel kills it when the
    // thread that started it ends. The program meets nothing of that (no handler, no
    // mask; its exec keeps the setting). Had the test ended before the call, the
    // parent is no longer the test, and the child ends at once.
    if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != test) _exit(124);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    sigaction(SIGPIPE, &by_default, nullptr);
    sigaction(SIGXFSZ, &by_default, nullptr);
    if (cwd != nullptr && chdir(cwd) != 0) _exit(126);
    if (launch.file_size_limit != RLIM_INFINITY && setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(125);
    if (output != -1) dup2(output, 1);
    if (error != -1) dup2(error, 2);
    for (const int fd : launch.closed) close(fd);
    execvpe(args[0], args.data(), vars.data());
    _exit(127);
  }
  return pid;
}

pid_t StartWithOutput(Launch launch, int* output) {
  // Both ends close on exec, so that no process started meanwhile holds the pipe open;
  // dup2 gives the child its standard output without that flag.
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) return -1;
  launch.output = ends[1];
  const pid_t pid = Start(launch);
  close(ends[1]);
  *output = ends[0];
  return pid;
}

bool WaitForLine(int output, const std::string& line, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  std::string pending;
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    pollfd ready = {output, POLLIN, 0};
    if (poll(&ready, 1, static_cast<int>(left.count())) <= 0) continue;
    char buffer[256];
    const ssize_t n = read(output, buffer, sizeof buffer);
    if (n <= 0) return false;
    pending.append(buffer, static_cast<std::size_t>(n));
    for (std::size_t end; (end = pending.find('\n')) != std::string::npos;) {
      std::string got = pending.substr(0, end);
      if (!got.empty() && got.back() == '\r') got.pop_back();
      if (got == line) return true;
      pending.erase(0, end + 1);
    }
  }
}

int WaitExit(pid_t pid, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    int status = 0;
    const pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == pid) {
      if (WIFEXITED(status)) return WEXITSTATUS(status);
      return 128 + WTERMSIG(status);
    }
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

bool StillRunning(pid_t pid) {
  siginfo_t info{};
  return waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
         info.si_pid == 0;
}

std::string DescriptorTarget(pid_t pid, int fd) {
  std::error_code error;
  const std::filesystem::path link =
      std::filesystem::read_symlink(ProcessDescriptors(pid) / std::to_string(fd), error);
  return error ? "" : link.string();
}

bool HoldsOpen(pid_t pid, const std::filesystem::path& file) {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(ProcessDescriptors(pid), error))
    if (std::filesystem::equivalent(entry.path(), file, error)) return true;
  return false;
}

std::string ReadAll(int fd) {
  std::string all;
  char buffer[4096];
  for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;)
    all.append(buffer, static_cast<std::size_t>(n));
  close(fd);
  return all;
}

namespace {

// Runs a helper to its end and returns what it printed on its standard output.
std::string Run(Launch launch, int* exit_code, bool raw) {
  int output = -1;
  const pid_t pid = StartWithOutput(std::move(launch), &output);
  if (pid < 0) return "";
  std::string out = ReadAll(output);
  int status = 0;
  waitpid(pid, &status, 0);
  if (exit_code != nullptr) *exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  if (!raw && !out.empty() && out.back() == '\n') out.pop_back();
  return out;
}

}  // namespace

std::string Output(const std::vector<std::string>& argv, int* exit_code, bool raw) {
  return Run({.argv = argv}, exit_code, raw);
}

std::string OutputWithoutErrors(const std::vector<std::string>& argv, int* exit_code) {
  const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
  std::string out = Run({.argv = argv, .error = null}, exit_code, false);
  if (null != -1) close(null);
  return out;
}

}  // namespace e2e
