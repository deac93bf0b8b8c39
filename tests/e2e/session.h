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

  // Clicks "Copy" and returns what reached the clipboard. The clipboard is given a
  // marker first, so that the copy shows as a change even when it repeats the text.
  std::string CopiedText() override {
    static const std::string marker = "<before the copy>";
    SetClipboardText(marker);
    if (!WaitFor([] { return ClipboardText() == marker; }, std::chrono::seconds(10)))
      return "<the clipboard did not take the marker>";
    Click(layout::kCopyButton);
    std::string text = marker;
    WaitFor([&text] { return (text = ClipboardText()) != marker; }, std::chrono::seconds(20));
    return text == marker ? "<nothing reached the clipboard>" : text;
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
