// Time from starting the program to its main window being mapped, in the X server of
// DISPLAY. Usage: quorvale_window_start PROGRAM [RUNS [OTHER]]; prints each run and the
// median, and with OTHER (a program whose window has the same title) times it in turn
// with PROGRAM and prints the ratio of PROGRAM's median to OTHER's. A program whose
// name ends in ".exe" is a Windows one, started with `wine` from PATH in the Wine
// prefix of the environment.
// A run whose window is not mapped within 10 s, or whose program ends first, stops the
// benchmark with a message and exit code 1.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

bool IsMainWindow(Display* display, Window window) {
  char* name = nullptr;
  const bool match =
      XFetchName(display, window, &name) && name != nullptr && std::strcmp(name, " Quorvale") == 0;
  if (name != nullptr) XFree(name);
  return match;
}

using Clock = std::chrono::steady_clock;
constexpr auto kMapTimeout = std::chrono::seconds(10);
constexpr auto kExitTimeout = std::chrono::seconds(5);

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "quorvale_window_start: %s\n", what);
  std::exit(1);
}

// Ends the program: SIGTERM, and SIGKILL when it has not gone within kExitTimeout.
void Stop(pid_t pid) {
  kill(pid, SIGTERM);
  const auto deadline = Clock::now() + kExitTimeout;
  while (waitpid(pid, nullptr, WNOHANG) == 0) {
    if (Clock::now() >= deadline) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
      return;
    }
    poll(nullptr, 0, 10);
  }
}

// The CPU time all the program's threads have used so far, in ms: the scheduler's own
// count, in nanoseconds, which a machine busy with other work leaves unchanged, where
// the time to the window mapped grows with the wait for a CPU.
double CpuMs(pid_t pid) {
  const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
  double ms = 0;
  std::error_code error;
  for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
    std::ifstream schedstat(task.path() / "schedstat");
    double ns = 0;
    if (schedstat >> ns) ms += ns / 1e6;
  }
  return ms;
}

bool IsWindowsProgram(const std::string& program) {
  return program.size() > 4 && program.compare(program.size() - 4, 4, ".exe") == 0;
}

struct Run {
  double ms;      // from the start to the window mapped
  double cpu_ms;  // the program's CPU time meanwhile
};

Run OneRun(Display* display, const char* program) {
  const auto start = Clock::now();
  const pid_t pid = fork();
  if (pid < 0) Fail("fork failed");
  if (pid == 0) {
    if (IsWindowsProgram(program))
      execlp("wine", "wine", program, static_cast<char*>(nullptr));
    else
      execl(program, program, static_cast<char*>(nullptr));
    _exit(127);
  }
  const auto deadline = start + kMapTimeout;
  for (;;) {
    while (XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type == MapNotify && IsMainWindow(display, event.xmap.window)) {
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        const double cpu_ms = CpuMs(pid);
        Stop(pid);
        return {ms, cpu_ms};
      }
    }
    if (waitpid(pid, nullptr, WNOHANG) == pid)
      Fail("the program ended before its window was mapped");
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) {
      Stop(pid);
      Fail("the program's window was not mapped within 10 s");
    }
    // Wake for the next event, or every 50 ms to see whether the program has ended.
    pollfd connection = {ConnectionNumber(display), POLLIN, 0};
    poll(&connection, 1, static_cast<int>(std::min<long long>(left.count(), 50)));
  }
}

// The median of the times, which are not empty.
double Median(std::vector<double> times) {
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  const int runs = argc > 2 ? std::atoi(argv[2]) : 20;
  if (runs < 1) return 2;
  // With a second program, the two start in turn, so that whatever else the machine
  // does meanwhile falls on both alike.
  std::vector<const char*> programs = {argv[1]};
  if (argc > 3) programs.push_back(argv[3]);
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) Fail("cannot open the X display (is DISPLAY set?)");
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XFlush(display);
  std::vector<std::vector<double>> times(programs.size()), cpu(programs.size());
  for (int i = 0; i < runs; ++i) {
    for (std::size_t p = 0; p < programs.size(); ++p) {
      const Run run = OneRun(display, programs[p]);
      times[p].push_back(run.ms);
      cpu[p].push_back(run.cpu_ms);
      std::printf("run %d of %s: %.1f ms, CPU %.1f ms\n", i + 1, programs[p], run.ms, run.cpu_ms);
    }
  }
  for (std::size_t p = 0; p < programs.size(); ++p)
    std::printf("median time to window mapped: %.1f ms, CPU %.1f ms, over %d runs (%s)\n",
                Median(times[p]), Median(cpu[p]), runs, programs[p]);
  if (programs.size() == 2)
    std::printf("ratio of the medians: %.2f, CPU %.2f\n", Median(times[0]) / Median(times[1]),
                Median(cpu[0]) / Median(cpu[1]));
  XCloseDisplay(display);
  return 0;
}
