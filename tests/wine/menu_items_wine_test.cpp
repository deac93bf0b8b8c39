// The text box's menu items that do more than copy, on the real quorvale.exe under
// Wine: the "Go to position" dialog typed into, "Copy PGN" read from CF_TEXT and by an
// independent chess library, "Open on lichess.org" through the shell's open verb, which
// Wine's browser launcher ends in the host's xdg-open, and the menu from the keyboard
// with a button focused.
#include <gtest/gtest.h>

#include "../e2e/menu_scenarios.h"
#include "../support/temp_dir.h"
#include "wine_prefix.h"
#include "wine_program.h"

namespace {

using namespace std::chrono_literals;
using namespace e2e;
using wine::RunningExe;
using wine::WinePrefix;
using wine::WineTest;

class WineGoToDialog : public WineTest, public testing::WithParamInterface<MenuWalk> {};

TEST_P(WineGoToDialog, Walk) {
  RunningExe program(GetParam().with_font ? WinePrefix::Font::Present : WinePrefix::Font::Missing);
  ASSERT_FALSE(program.window().empty());
  GetParam().walk(program, program.ClipboardReader());
  ClickButton(program.window(), Main::layout::kExitButton);
  EXPECT_EQ(WaitExit(program.pid(), 30s), 0);
}

INSTANTIATE_TEST_SUITE_P(Menu, WineGoToDialog, testing::ValuesIn(kMenuWalks),
                         [](const testing::TestParamInfo<MenuWalk>& walk) {
                           return walk.param.name;
                         });

// Pasted with a real Ctrl+V from the Windows clipboard's Unicode text: the entry, a
// Unicode window, hands the check the fullwidth digits as they are, which an ANSI
// one would have best-fitted to 312.
TEST_F(WineTest, GoToDialogPasteTurnsLineBreaksIntoBlanksAndRefusesAFullwidthNumber) {
  RunningExe program(WinePrefix::Font::Missing);
  ASSERT_FALSE(program.window().empty());
  ExpectPastedEntriesAreJudgedAsTyped(
      program, [&program](const std::string& text) { program.wine().SetClipboardUnicode(text); });
  ClickButton(program.window(), Main::layout::kExitButton);
  EXPECT_EQ(WaitExit(program.pid(), 30s), 0);
}

// Wine's handler of web addresses, winebrowser, starts the host's xdg-open from the
// program's PATH: the stand-in there records the address.
TEST_F(WineTest, LichessAddressGoesThroughTheShellToTheHostsUrlHandler) {
  TempDir handler_dir;
  WriteStandInUrlHandler(handler_dir.path());
  RunningExe program(WinePrefix::Font::Present, {PathWithFirst(handler_dir.path())});
  ASSERT_FALSE(program.window().empty());
  ExpectLichessAddressReachesTheHandler(program, program.ClipboardReader(), handler_dir.path());
  ClickButton(program.window(), Main::layout::kExitButton);
  EXPECT_EQ(WaitExit(program.pid(), 30s), 0);
}

// With the prefix's handlers of web addresses taken out of its registry, the shell
// starts nothing: the address goes on the clipboard as CF_TEXT and the box says so, as
// the clipboard's box does; with the clipboard held by another program too, the box
// says only its first line and the clipboard keeps what it had. The window goes on as
// it was.
TEST_F(WineTest, LichessWithNoHandlerPutsTheAddressOnTheClipboardAndTheBoxSaysSo) {
  RunningExe program(WinePrefix::Font::Missing);
  ASSERT_FALSE(program.window().empty());
  for (const char* scheme : {"http", "https"})
    program.wine().Wine({"reg", "delete", std::string("HKLM\\Software\\Classes\\") + scheme, "/f"});
  const std::string shown = program.CopiedText();
  const std::string address = ExpectedLichessAddress(ShownArrangement(CrLfLines(shown)));
  std::string menu = OpenMenuFromFocus(program.window(), MenuBy::ShiftF10);
  ASSERT_FALSE(menu.empty());
  ASSERT_TRUE(ChooseWithKeys(menu, kChooseLichess));
  EXPECT_EQ(program.wine().AnsweredBox("Quorvale"),
            "Cannot open the web browser.\r\n" + address +
                "\r\nThe address is on the clipboard: paste it into a web browser.");
  EXPECT_EQ(program.wine().ClipboardBytes(), address);

  EXPECT_EQ(program.CopiedText(), shown);
  const std::filesystem::path release = program.wine().dir() / "release";
  pid_t holder = 0;
  ASSERT_TRUE(program.wine().HoldClipboard(release, &holder))
      << "the helper does not hold the clipboard";
  menu = OpenMenuFromFocus(program.window(), MenuBy::ShiftF10);
  ASSERT_FALSE(menu.empty());
  ASSERT_TRUE(ChooseWithKeys(menu, kChooseLichess));
  EXPECT_EQ(program.wine().AnsweredBox("Quorvale"), "Cannot open the web browser.");
  WriteFileBytes(release, "");
  EXPECT_EQ(WaitExit(holder, 30s), 0);
  EXPECT_EQ(program.wine().ClipboardBytes(), shown);
  EXPECT_EQ(program.CopiedText(), shown);
  ClickButton(program.window(), Main::layout::kExitButton);
  EXPECT_EQ(WaitExit(program.pid(), 30s), 0);
}

}  // namespace
