// Time from starting the program to its main window being mapped, in the X server of
// DISPLAY. Usage: quorvale_window_start PROGRAM [RUNS]; prints each run and the median.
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

double OneRun(Display* display, const char* program) {
  const auto start = Clock::now();
  const pid_t pid = fork();
  if (pid < 0) Fail("fork failed");
  if (pid == 0) {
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
        Stop(pid);
        return ms;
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

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  const int runs = argc > 2 ? std::atoi(argv[2]) : 20;
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) Fail("cannot open the X display (is DISPLAY set?)");
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XFlush(display);
  std::vector<double> times;
  for (int i = 0; i < runs; ++i) {
    times.push_back(OneRun(display, argv[1]));
    std::printf("run %d: %.1f ms\n", i + 1, times.back());
  }
  std::sort(times.begin(), times.end());
  std::printf("median time to window mapped: %.1f ms over %d runs\n", times[times.size() / 2],
              runs);
  XCloseDisplay(display);
  return 0;
}
