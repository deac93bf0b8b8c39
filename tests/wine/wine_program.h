#pragma once

// quorvale.exe running in a Wine prefix of its own, as the end-to-end suites of the
// Windows build drive its main window and read its clipboard.
#include <chrono>
#include <functional>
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
  // `env` joins the prefix's environment of the program, as "NAME=value"; `prepare`
  // changes the prefix before the program starts (its registry, say).
  explicit RunningExe(WinePrefix::Font font, const std::vector<std::string>& env = {},
                      const std::function<void(WinePrefix&)>& prepare = {})
      : wine_(font), pid_(Prepared(wine_, prepare).Start({}, env)) {
    window_ = e2e::WaitForWindow(" Quorvale", std::chrono::seconds(90));
    e2e::KeyboardWait() = [this](e2e::KeysFor target) { return wine_.WaitForKeyboard(target); };
  }
  ~RunningExe() override { e2e::KeyboardWait() = nullptr; }

  const std::string& window() const override { return window_; }
  WinePrefix& wine() { return wine_; }
  pid_t pid() const { return pid_; }

  // Clicks "Copy" and returns the shown lines once they reached the clipboard.
  std::string CopiedText() override { return wine_.CopiedText(window_); }

  // The clipboard's CF_TEXT before its terminating NUL, read as the shared walks read it.
  e2e::Clipboard ClipboardReader() {
    return [this] { return wine_.ClipboardBytes(); };
  }

 private:
  static WinePrefix& Prepared(WinePrefix& wine, const std::function<void(WinePrefix&)>& prepare) {
    if (prepare) prepare(wine);
    return wine;
  }

  WinePrefix wine_;
  pid_t pid_;
  std::string window_;
};

}  // namespace wine
