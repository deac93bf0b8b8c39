// Time from starting the program to its main window being mapped, in the X server of
// DISPLAY. Usage: quorvale_window_start PROGRAM [RUNS]; prints each run and the median.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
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

double OneRun(Display* display, const char* program) {
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    execl(program, program, static_cast<char*>(nullptr));
    _exit(127);
  }
  double ms = -1;
  for (;;) {
    XEvent event;
    XNextEvent(display, &event);
    if (event.type == MapNotify && IsMainWindow(display, event.xmap.window)) {
      ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
               .count();
      break;
    }
  }
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  return ms;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  const int runs = argc > 2 ? std::atoi(argv[2]) : 20;
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return 1;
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
