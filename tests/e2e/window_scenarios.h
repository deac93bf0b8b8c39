#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "process.h"
#include "window/frm_main_layout.h"
#include "window_text.h"
#include "x11.h"

// The walks through the main window that both end-to-end suites make, each on its own
// build: the same clicks and the same expectations, with only the reading of the
// clipboard left to the suite (xclip on Linux, a Windows helper under Wine).
namespace e2e {

namespace layout = Main::layout;

// The main window of a running program, as a suite drives it.
class RunningWindow {
 public:
  virtual ~RunningWindow() = default;
  // The X window id of the main window.
  virtual const std::string& window() const = 0;
  // Clicks "Copy" and returns the text once it has reached the clipboard.
  virtual std::string CopiedText() = 0;

  void Click(const platform::Bounds& button) { ClickButton(window(), button); }
};

// Clicks "Copy" in the window and returns what reached the clipboard. `set` gives the
// clipboard a marker first, so that the copy shows as a change even when it repeats the
// text; `read` gives the clipboard's text now. Each of the two waits takes up to
// `timeout`.
template <typename Set, typename Read>
std::string CopiedThroughMarker(const std::string& window, Set set, Read read,
                                std::chrono::milliseconds timeout) {
  const std::string marker = "<before the copy>";
  set(marker);
  if (!WaitFor([&] { return read() == marker; }, timeout))
    return "<the clipboard did not take the marker>";
  ClickButton(window, layout::kCopyButton);
  std::string text = marker;
  WaitFor([&] { return (text = read()) != marker; }, timeout);
  return text == marker ? "<nothing reached the clipboard>" : text;
}

// Without the font: the listing is shown, the switch button is disabled, "Next pos."
// draws new positions in the same view.
inline void ExpectTextOnlyWindow(RunningWindow& running) {
  const std::string first = running.CopiedText();
  ASSERT_TRUE(IsListing(CrLfLines(first))) << first;

  running.Click(layout::kSwitchButton);  // disabled
  EXPECT_EQ(running.CopiedText(), first);

  // A new draw repeats the listing only once in 1920 draws; five in a row never do.
  bool changed = false;
  for (int i = 0; i < 5 && !changed; ++i) {
    running.Click(layout::kNextButton);
    const std::string next = running.CopiedText();
    ASSERT_TRUE(IsListing(CrLfLines(next))) << next;
    changed = next != first;
  }
  EXPECT_TRUE(changed);
}

// With the font: the diagram is shown; the switch shows the listing of the same
// position and back; "Next pos." keeps the diagram view.
inline void ExpectDiagramWindow(RunningWindow& running) {
  const std::vector<std::string> diagram = CrLfLines(running.CopiedText());
  ASSERT_TRUE(IsDiagram(diagram));

  running.Click(layout::kSwitchButton);
  const std::vector<std::string> listing = CrLfLines(running.CopiedText());
  ASSERT_TRUE(IsListing(listing));
  EXPECT_EQ(listing[11].substr(17), WhiteFromDiagram(diagram[8]));

  running.Click(layout::kSwitchButton);
  EXPECT_EQ(CrLfLines(running.CopiedText()), diagram);

  running.Click(layout::kNextButton);
  EXPECT_TRUE(IsDiagram(CrLfLines(running.CopiedText())));
}

}  // namespace e2e
