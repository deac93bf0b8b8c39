#pragma once

#include <chrono>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "process.h"
#include "window/frm_main_layout.h"
#include "window_scenarios.h"
#include "window_text.h"
#include "x11.h"

// Opening the main window's text box's context menu from outside, as the user does, and
// choosing its items with the keyboard; shared by the end-to-end suites of both builds.
// Reading the clipboard is the suite's: `Clipboard` gives its text now, raw.
namespace e2e {

using Clipboard = std::function<std::string()>;

// Every mapped window of the X server.
inline std::set<std::string> VisibleWindows() {
  std::istringstream ids(
      OutputWithoutErrors({"xdotool", "search", "--onlyvisible", "--class", ".*"}));
  std::set<std::string> windows;
  for (std::string id; std::getline(ids, id);) windows.insert(id);
  return windows;
}

enum class MenuBy { RightClick, ShiftF10, MenuKey };

inline const char* Name(MenuBy how) {
  switch (how) {
    case MenuBy::RightClick:
      return "a right click";
    case MenuBy::ShiftF10:
      return "Shift+F10";
    case MenuBy::MenuKey:
      return "the menu key";
  }
  return "";
}

// A point of the text box above the buttons.
inline constexpr int kBoxX = 200, kBoxY = 200;

// The first window mapped that was not among `before`, once it shows, or "" when none
// shows within `timeout`.
inline std::string WaitForNewWindow(const std::set<std::string>& before,
                                    std::chrono::milliseconds timeout) {
  std::string shown;
  WaitFor(
      [&] {
        for (const std::string& id : VisibleWindows())
          if (before.count(id) == 0) {
            shown = id;
            return true;
          }
        return false;
      },
      timeout);
  return shown;
}

// Presses the keys (xdotool names) on whatever has the keyboard.
inline void Keys(const std::vector<std::string>& keys) {
  if (keys.empty()) return;
  std::vector<std::string> argv = {"xdotool", "key"};
  argv.insert(argv.end(), keys.begin(), keys.end());
  Output(argv);
}

inline const char* MenuKeyName(MenuBy how) {
  return how == MenuBy::ShiftF10 ? "shift+F10" : "Menu";
}

// Opens the text box's menu and returns the window it shows in once it is mapped, or ""
// when none shows within `timeout`. The keys reach the box once a left click has given
// it the focus.
inline std::string OpenBoxMenu(const std::string& window, MenuBy how,
                               std::chrono::milliseconds timeout = std::chrono::seconds(20)) {
  const std::set<std::string> before = VisibleWindows();
  ClickAt(window, kBoxX, kBoxY, how == MenuBy::RightClick ? 3 : 1);
  if (how != MenuBy::RightClick) Keys({MenuKeyName(how)});
  return WaitForNewWindow(before, timeout);
}

// Opens the text box's menu with Shift+F10 or the menu key from wherever the focus is
// in the main window, which has the keyboard; a right click still goes to the box.
inline std::string OpenMenuFromFocus(const std::string& window, MenuBy how,
                                     std::chrono::milliseconds timeout = std::chrono::seconds(20)) {
  if (how == MenuBy::RightClick) return OpenBoxMenu(window, how, timeout);
  const std::set<std::string> before = VisibleWindows();
  Keys({MenuKeyName(how)});
  return WaitForNewWindow(before, timeout);
}

// Where the keys typed next must go: the menu just shown, or the dialog just focused.
enum class KeysFor { Menu, Dialog };

// Waits until the keys typed next reach `target`, false when they do not within its
// time. A mapped menu or a focused dialog may not read the keys yet (Wine's menu loop
// starts after the menu shows), and a key typed before goes to the window under it. A
// suite whose build can tell sets KeyboardWait while its program runs; without it
// nothing is waited for.
inline std::function<bool(KeysFor)>& KeyboardWait() {
  static std::function<bool(KeysFor)> wait;
  return wait;
}
inline bool KeyboardReaches(KeysFor target) {
  return !KeyboardWait() || KeyboardWait()(target);
}

// Presses the keys on the open menu once it has the keyboard and waits until it is
// gone; false when it did not take the keys or stays.
inline bool ChooseWithKeys(const std::string& menu, const std::vector<std::string>& keys) {
  if (!KeyboardReaches(KeysFor::Menu)) return false;
  Keys(keys);
  return WaitFor([&menu] { return VisibleWindows().count(menu) == 0; }, std::chrono::seconds(20));
}

// What both builds' menu suites walk through: the diagram view, the text view, a new
// position in it, and the diagram of that one, each reached by clicking `click` (none
// for the first), with the menu opened for each item in another of the three ways.
struct MenuStep {
  const platform::Bounds* click;
  MenuBy number_by, fen_by;
};
inline const MenuStep kMenuSteps[] = {
    {nullptr, MenuBy::RightClick, MenuBy::ShiftF10},
    {&Main::layout::kSwitchButton, MenuBy::MenuKey, MenuBy::RightClick},
    {&Main::layout::kNextButton, MenuBy::ShiftF10, MenuBy::MenuKey},
    {&Main::layout::kSwitchButton, MenuBy::RightClick, MenuBy::ShiftF10},
};

// True for a position number as the clipboard holds it: digits alone, no line end.
inline bool AllDigits(const std::string& text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

// From the open menu, with no item marked, Up marks the last item and skips the
// separators; a letter chooses the item whose access key it is.
inline const std::vector<std::string> kChooseNumber = {"Up", "Up", "Up", "Return"};
inline const std::vector<std::string> kChooseFen = {"Up", "Up", "Up", "Up", "Up", "Return"};
inline const std::vector<std::string> kChoosePgn = {"g"};
inline const std::vector<std::string> kChooseGoTo = {"o"};
inline const std::vector<std::string> kChooseLichess = {"l"};

// Polls `read` until it gives `wanted`; returns the last reading, which tells what
// came instead when `wanted` did not.
template <typename Read>
std::string WaitForText(const std::string& wanted, Read read,
                        std::chrono::milliseconds timeout = std::chrono::seconds(20)) {
  std::string now;
  WaitFor([&] { return (now = read()) == wanted; }, timeout);
  return now;
}

// Polls `read` until it gives something other than `before`; returns the last reading.
template <typename Read>
std::string WaitForChange(const std::string& before, Read read,
                          std::chrono::milliseconds timeout = std::chrono::seconds(20)) {
  std::string now;
  WaitFor([&] { return (now = read()) != before; }, timeout);
  return now;
}

// Chooses an item from the box's menu and returns what reached the clipboard. "Copy"
// first puts the shown lines there, so the item's text shows as a change.
inline std::string FromMenu(RunningWindow& program, const Clipboard& clipboard,
                            const std::string& shown, MenuBy how,
                            const std::vector<std::string>& keys) {
  const std::string lines = program.CopiedText();
  if (lines != shown) return "<Copy did not put the shown lines: " + lines + ">";
  const std::string menu = OpenBoxMenu(program.window(), how);
  if (menu.empty()) return "<no menu after " + std::string(Name(how)) + ">";
  if (!ChooseWithKeys(menu, keys)) return "<the menu stayed open>";
  return WaitForChange(lines, clipboard);
}

// The FEN of a start position, written out here from its parts.
inline std::string ExpectedFen(const std::string& white) {
  std::string black;
  for (char c : white) black += static_cast<char>(c + ('a' - 'A'));
  return black + "/pppppppp/8/8/8/8/PPPPPPPP/" + white + " w KQkq - 0 1";
}

// White's back rank, files a to h, from the lines "Copy" put on the clipboard: the
// listing's "From a1 to h1: " line, or the diagram's rank-1 line without the font's
// frame and dark-square marks.
inline std::string ShownArrangement(const std::vector<std::string>& lines) {
  if (IsListing(lines)) return lines[11].substr(17);
  if (!IsDiagram(lines) || lines[8].size() < 2)
    return "<neither view: " + std::to_string(lines.size()) + " lines>";
  return WhiteFromDiagram(lines[8]);
}

}  // namespace e2e
