#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "process.h"
#include "window/frm_main_layout.h"
#include "x11.h"
#include "x_window.h"

// Real keystrokes into the real window, one table for both builds: where a click puts
// the focus, which keys follow, and which button (if any) they must click.
namespace e2e {

enum class Fired { None, Next, Switch, Copy, Exit };

inline const char* Name(Fired fired) {
  switch (fired) {
    case Fired::None:
      return "no button";
    case Fired::Next:
      return "Next pos.";
    case Fired::Switch:
      return "the view switch";
    case Fired::Copy:
      return "Copy";
    case Fired::Exit:
      return "Exit";
  }
  return "?";
}

enum class ClickInto { Box, CopyButton };

struct KeyCase {
  const char* name;
  ClickInto click;
  std::vector<std::string> keys;  // xdotool key names
  Fired fired;
};

inline const std::vector<KeyCase>& KeyCases() {
  static const std::vector<KeyCase> cases = {
      {"box, Tab, Return", ClickInto::Box, {"Tab", "Return"}, Fired::Next},
      {"box, Tab, Space", ClickInto::Box, {"Tab", "space"}, Fired::Next},
      {"box, Shift+Tab, Return", ClickInto::Box, {"shift+Tab", "Return"}, Fired::Exit},
      {"box, Shift+Tab, Space", ClickInto::Box, {"shift+Tab", "space"}, Fired::Exit},
      {"box, 2 Tabs, Return", ClickInto::Box, {"Tab", "Tab", "Return"}, Fired::Switch},
      {"box, 2 Tabs, Space", ClickInto::Box, {"Tab", "Tab", "space"}, Fired::Switch},
      {"box, 3 Tabs, Return", ClickInto::Box, {"Tab", "Tab", "Tab", "Return"}, Fired::Copy},
      {"box, 2 Shift+Tabs, Space",
       ClickInto::Box,
       {"shift+Tab", "shift+Tab", "space"},
       Fired::Copy},
      {"box, 4 Tabs, Return", ClickInto::Box, {"Tab", "Tab", "Tab", "Tab", "Return"}, Fired::Exit},
      {"box, 5 Tabs, Space",
       ClickInto::Box,
       {"Tab", "Tab", "Tab", "Tab", "Tab", "space"},
       Fired::Next},
      {"clicked Copy, Return", ClickInto::CopyButton, {"Return"}, Fired::Copy},
      {"clicked Copy, Space", ClickInto::CopyButton, {"space"}, Fired::Copy},
      {"clicked Copy, Tab, Return", ClickInto::CopyButton, {"Tab", "Return"}, Fired::Exit},
      {"clicked Copy, Shift+Tab, Space",
       ClickInto::CopyButton,
       {"shift+Tab", "space"},
       Fired::Switch},
      {"typing into the box",
       ClickInto::Box,
       {"a", "B", "1", "BackSpace", "Delete", "Return", "space", "ctrl+x", "ctrl+v", "Escape"},
       Fired::None},
  };
  return cases;
}

// One program under the keys: started in the diagram view (the font's file present),
// at 96 pixels per inch, and started again once a case has ended it.
class KeyedProgram {
 public:
  virtual ~KeyedProgram() = default;
  // Starts the program and returns its main window, "" when none opened.
  virtual std::string Start() = 0;
  virtual bool Running() = 0;
  // The program's exit code once it has ended.
  virtual int ExitCode() = 0;
  // Changes whenever a program puts something on the clipboard, the same text again too;
  // empty while no program holds it.
  virtual std::string ClipboardStamp() = 0;
};

// The box's pixels above the buttons: the shown view and position, not the buttons'
// focus marks.
inline Image BoxImage(const std::string& window) {
  Image whole = WindowImage(window);
  // A few rows above the buttons' top, clear of their focus marks.
  Image box{whole.width, std::min(whole.height, Main::layout::kNextButton.top - 11), {}};
  if (whole.pixels.empty()) return box;
  box.pixels.assign(whole.pixels.begin(), whole.pixels.begin() + box.width * box.height);
  return box;
}

// True when the view shows other lines: more than a blinking caret's pixels differ. An
// image not taken (the window is going) tells nothing.
inline bool Changed(const Image& before, const Image& now) {
  if (now.pixels.size() != before.pixels.size()) return false;
  std::size_t differing = 0;
  for (std::size_t i = 0; i < now.pixels.size(); ++i)
    differing += now.pixels[i] != before.pixels[i];
  return differing > 400;
}

inline std::size_t LineCount(const std::string& text) {
  std::size_t lines = 0;
  for (char c : text) lines += c == '\n';
  return lines;
}

// Clicks "Copy" with the mouse and returns the clipboard's new text, or "<ended>" when
// the program ended instead (a closing window repaints as its controls go). A copy that
// does not come is a failure of its own: a later stamp would be taken for the keys'.
inline std::string CopyByMouse(KeyedProgram& program, const std::string& window) {
  const std::string stamp = program.ClipboardStamp();
  ClickButton(window, Main::layout::kCopyButton);
  bool ended = false;
  const bool copied = WaitFor(
      [&] {
        // No stamp at all is no copy either: an ended program's clipboard going away.
        if (const std::string now = program.ClipboardStamp(); now != stamp && !now.empty())
          return true;
        ended = !program.Running();
        return ended;
      },
      std::chrono::seconds(10));
  if (!copied) {
    ADD_FAILURE() << "a click on Copy did not change the clipboard within 10 s";
    return "<no copy>";
  }
  return ended ? "<ended>" : ClipboardText();
}

// Presses the keys and tells which button they clicked: the first effect seen within a
// while, then what the view shows.
inline Fired PressAndSee(KeyedProgram& program, const std::string& window, const KeyCase& c) {
  const std::string before = CopyByMouse(program, window);  // the view and position now
  if (c.click == ClickInto::Box)
    ClickAt(window, Main::layout::kClientWidth / 2, 200);  // into the box's text
  else
    CopyByMouse(program, window);  // seen through, so its copy is not taken for the keys'
  // The clipboard as the mouse's copy left it: a change from here is the keys'.
  const std::string stamp = program.ClipboardStamp();
  const Image shown = BoxImage(window);
  for (const std::string& key : c.keys) Output({"xdotool", "key", key});

  Fired fired = Fired::None;
  WaitFor(
      [&] {
        if (!program.Running()) {
          fired = Fired::Exit;
          return true;
        }
        // A program that ends gives the clipboard up: no stamp, and no copy.
        if (const std::string now = program.ClipboardStamp(); now != stamp && !now.empty()) {
          fired = Fired::Copy;
          return true;
        }
        if (!Changed(shown, BoxImage(window))) return false;
        const std::string after = CopyByMouse(program, window);
        if (after == "<ended>")
          fired = Fired::Exit;
        else
          fired = LineCount(after) != LineCount(before) ? Fired::Switch : Fired::Next;
        return true;
      },
      std::chrono::seconds(3));
  return fired;
}

// Every case of the table, each from a fresh focus, on one program while it lives.
inline void RunKeyCases(KeyedProgram& program) {
  std::string window;
  for (const KeyCase& c : KeyCases()) {
    SCOPED_TRACE(c.name);
    if (window.empty() || !program.Running()) {
      // The X server drops an ended program's window a little later: the new one must
      // not be taken for it.
      ASSERT_TRUE(WaitFor([] { return !WindowShown(" Quorvale"); }, std::chrono::seconds(10)))
          << "the window of the program before is still shown";
      window = program.Start();
      ASSERT_FALSE(window.empty()) << "the main window did not open";
      Focus(window);
    }
    Fired fired = PressAndSee(program, window, c);
    // A new draw repeats the shown position once in 960 draws: then the same keys again.
    if (c.fired == Fired::Next && fired == Fired::None) fired = PressAndSee(program, window, c);
    EXPECT_EQ(Name(fired), std::string(Name(c.fired)));
    if (fired == Fired::Exit) {
      EXPECT_EQ(program.ExitCode(), 0);
      window.clear();
    }
  }
  if (program.Running()) ClickButton(window, Main::layout::kExitButton);
  EXPECT_EQ(program.ExitCode(), 0);
}

}  // namespace e2e
