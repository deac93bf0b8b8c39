// What a screen reader reads of the real program on Linux, over AT-SPI as Orca reads
// it: on a session bus of the test's own with the accessibility bus switched on as a
// screen reader switches it on (org.a11y.Status IsEnabled), the text box is named
// "Position", and the board window is named by its title and described by the
// position in words, both changing with "Next pos.".
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../support/temp_dir.h"
#include "board_picture.h"
#include "board_window.h"
#include "session.h"
#include "window/frm_main_layout.h"

namespace {

using namespace e2e;
using namespace std::chrono_literals;

// The position in words, as the board window's description must give it.
std::string InWords(const std::string& white) {
  std::string words = "White: ";
  for (std::size_t file = 0; file < white.size(); ++file) {
    const char letter = white[file];
    words += letter == 'K'   ? "king"
             : letter == 'Q' ? "queen"
             : letter == 'R' ? "rook"
             : letter == 'B' ? "bishop"
                             : "knight";
    words += ' ';
    words += static_cast<char>('a' + file);
    words += "1, ";
  }
  return words + "pawns on rank 2. Black: the same on ranks 8 and 7.";
}

// A session bus for the test alone, with the accessibility bus behind it switched on.
class AccessibilityBus {
 public:
  AccessibilityBus() : address_("unix:path=" + (dir_.path() / "bus").string()) {
    pid_ = Start({.argv = {"dbus-daemon", "--session", "--nofork", "--address=" + address_}});
    ready_ = WaitFor([this] { return std::filesystem::exists(dir_.path() / "bus"); }, 30s);
    if (!ready_) return;
    int code = -1;
    Output({"env", Variable(), "dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
            "/org/a11y/bus", "org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status",
            "string:IsEnabled", "variant:boolean:true"},
           &code);
    ready_ = code == 0;
  }
  ~AccessibilityBus() { WaitExit(pid_, std::chrono::milliseconds(0)); }
  bool Ready() const { return ready_; }
  std::string Variable() const { return "DBUS_SESSION_BUS_ADDRESS=" + address_; }

  // The program's accessible objects, a line each: ROLE<TAB>NAME<TAB>DESCRIPTION.
  std::string Tree() const {
    return OutputWithoutErrors(
        {"env", Variable(), "/usr/bin/python3", QUORVALE_SOURCE_DIR "/tests/e2e/atspi_tree.py"});
  }

 private:
  TempDir dir_;
  std::string address_;
  pid_t pid_ = -1;
  bool ready_ = false;
};

// The board window's line of the tree for `white`, after its role.
std::string BoardWindowLine(const std::string& white) {
  std::string line = "\t";
  line += BoardWindowTitle(white);
  line += '\t';
  line += InWords(white);
  return line;
}

// A line of the tree that is `line` after its role (Qt gives a window's the role
// "filler" or "frame").
bool HasLine(const std::string& tree, const std::string& line) {
  return ("\n" + tree + "\n").find(line + "\n") != std::string::npos;
}

TEST(Accessibility, TheBoxAndTheBoardWindowAreNamedForScreenReaders) {
  if (Output({"sh", "-c",
              "/usr/bin/python3 -c 'import pyatspi' 2>/dev/null && "
              "command -v dbus-daemon dbus-send >/dev/null && echo yes"}) != "yes")
    GTEST_SKIP() << "no pyatspi (python3-pyatspi), dbus-daemon or dbus-send";
  AccessibilityBus bus;
  ASSERT_TRUE(bus.Ready()) << "no session bus with the accessibility bus on";
  Session session({}, Session::Font::Present, {bus.Variable()});
  ASSERT_FALSE(session.WaitForMainWindow().empty());
  std::string tree;
  EXPECT_TRUE(WaitFor([&] { return HasLine(tree = bus.Tree(), "\tPosition\t"); }, 60s)) << tree;

  const std::string white = WhiteOfFen(
      FenFromMenu(session.window(), ClipboardText, SetClipboardText, MenuBy::RightClick));
  ASSERT_TRUE(Generate::Arrangement::FromLetters(white)) << white;
  const std::string menu = OpenBoxMenu(session.window(), MenuBy::RightClick);
  ASSERT_FALSE(menu.empty());
  ASSERT_TRUE(ChooseWithKeys(menu, {"h"}));
  EXPECT_TRUE(WaitFor([&] { return HasLine(tree = bus.Tree(), BoardWindowLine(white)); }, 60s))
      << tree;

  ClickButton(session.window(), Main::layout::kNextButton);
  const std::string next = WhiteOfFen(
      FenFromMenu(session.window(), ClipboardText, SetClipboardText, MenuBy::RightClick));
  ASSERT_TRUE(Generate::Arrangement::FromLetters(next)) << next;
  EXPECT_TRUE(WaitFor([&] { return HasLine(tree = bus.Tree(), BoardWindowLine(next)); }, 60s))
      << tree;
  CloseFromTitleBar(session.window());
  EXPECT_EQ(session.ExitCode(), 0);
}

}  // namespace
