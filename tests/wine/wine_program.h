#pragma once

// quorvale.exe running in a Wine prefix of its own, as the end-to-end suites of the
// Windows build drive its main window and read its clipboard.
#include <chrono>
#include <string>
#include <vector>

#include "../e2e/context_menu.h"
#include "../e2e/window_scenarios.h"
#include "wine_prefix.h"

namespace wine {

// The program in its prefix, started at once, its main window waited for; the suites
// read the clipboard's CF_TEXT through the prefix's Windows helper.
class RunningExe : public e2e::RunningWindow {
 public:
  // `env` joins the prefix's environment of the program, as "NAME=value".
  explicit RunningExe(WinePrefix::Font font, const std::vector<std::string>& env = {})
      : wine_(font), pid_(wine_.Start({}, env)) {
    window_ = e2e::WaitForWindow(" Quorvale", std::chrono::seconds(90));
  }

  const std::string& window() const override { return window_; }
  WinePrefix& wine() { return wine_; }
  pid_t pid() const { return pid_; }

  // The CF_TEXT bytes before their terminating NUL.
  std::string Clipboard() { return wine_.ClipboardBytes(); }

  // Clicks "Copy" and returns the shown lines once they reached the clipboard.
  std::string CopiedText() override { return wine_.CopiedText(window_); }

  // Chooses an item from the box's menu and returns what reached the clipboard. "Copy"
  // first puts the shown lines there, so the item's text shows as a change.
  std::string FromMenu(const std::string& shown, e2e::MenuBy how,
                       const std::vector<std::string>& keys) {
    const std::string lines = CopiedText();
    if (lines != shown) return "<Copy did not put the shown lines: " + lines + ">";
    const std::string menu = e2e::OpenBoxMenu(window_, how);
    if (menu.empty()) return "<no menu after " + std::string(e2e::Name(how)) + ">";
    if (!e2e::ChooseWithKeys(menu, keys)) return "<the menu stayed open>";
    return e2e::WaitForChange(lines, [this] { return Clipboard(); });
  }

 private:
  WinePrefix wine_;
  pid_t pid_;
  std::string window_;
};

}  // namespace wine
