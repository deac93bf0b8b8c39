#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../support/temp_dir.h"
#include "process.h"
#include "window_scenarios.h"
#include "x11.h"

namespace e2e {

// The real program started in a folder of its own, whose data folder has the diagram
// font's file or not; `env` is set on top of ProgramEnvironment's and the names in
// `unset` go.
class Session : public RunningWindow {
 public:
  enum class Font { Missing, Present };

  explicit Session(std::vector<std::string> arguments, Font font = Font::Missing,
                   const std::vector<std::string>& env = {},
                   const std::vector<std::string>& unset = {}) {
    if (font == Font::Present) {
      std::filesystem::create_directories(dir_ / "data" / "fonts");
      WriteFileBytes(dir_ / "data" / "fonts" / "dgha____.ttf", "not really a font");
    }
    std::vector<std::string> argv = {Binary()};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    pid_ = Start(
        {.argv = argv, .cwd = dir_.path(), .env = ProgramEnvironment(dir_.path(), env, unset)});
  }
  ~Session() {
    if (StillRunning(pid_)) WaitExit(pid_, std::chrono::milliseconds(0));
  }

  // Waits for the main window; "" when it did not appear.
  const std::string& WaitForMainWindow() {
    window_ = WaitForWindow(" Quorvale", std::chrono::seconds(60));
    return window_;
  }

  std::string CopiedText() override {
    return CopiedThroughMarker(window_, SetClipboardText, ClipboardText, std::chrono::seconds(20));
  }

  int ExitCode() { return WaitExit(pid_, std::chrono::seconds(20)); }

  const TempDir& dir() const { return dir_; }
  pid_t pid() const { return pid_; }
  const std::string& window() const override { return window_; }

 private:
  TempDir dir_;
  pid_t pid_;
  std::string window_;
};

}  // namespace e2e
