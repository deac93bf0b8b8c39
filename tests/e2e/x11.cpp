#include "x11.h"

#include <thread>

#include "process.h"

namespace e2e {
namespace {

std::string Anchored(const std::string& title) {
  std::string pattern = "^";
  for (char c : title) {
    if (std::string("\\^$.|?*+()[]{}").find(c) != std::string::npos) pattern += '\\';
    pattern += c;
  }
  return pattern + "$";
}

}  // namespace

bool WindowShown(const std::string& title) {
  int code = 0;
  const std::string found =
      Output({"xdotool", "search", "--onlyvisible", "--name", Anchored(title)}, &code);
  return code == 0 && !found.empty();
}

std::string WaitForWindow(const std::string& title, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (std::chrono::steady_clock::now() < deadline) {
    int code = 0;
    const std::string found =
        Output({"xdotool", "search", "--onlyvisible", "--name", Anchored(title)}, &code);
    if (code == 0 && !found.empty()) return found.substr(0, found.find('\n'));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return "";
}

void PressKey(const std::string& window, const std::string& key) {
  Output({"xdotool", "windowfocus", "--sync", window});
  Output({"xdotool", "key", "--window", window, key});
}

}  // namespace e2e
