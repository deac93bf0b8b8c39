// The text box's menu items that do more than copy, on the real program in a real X
// server: the "Go to position" dialog typed into, "Copy PGN" read raw from the
// clipboard and by an independent chess library, "Open on lichess.org" through the
// desktop's URL handler, and the menu from the keyboard with a button focused.
#include <gtest/gtest.h>

#include <filesystem>

#include "../support/temp_dir.h"
#include "menu_scenarios.h"
#include "session.h"

namespace {

using namespace e2e;
using namespace std::chrono_literals;

const Clipboard kClipboard = [] { return ClipboardText(); };

// Names under which Qt's desktop services look for a browser besides xdg-open.
const std::vector<std::string> kBrowserVariables = {"BROWSER", "DEFAULT_BROWSER"};

class GoToDialog : public testing::TestWithParam<MenuWalk> {};

TEST_P(GoToDialog, Walk) {
  Session session({}, GetParam().with_font ? Session::Font::Present : Session::Font::Missing);
  ASSERT_FALSE(session.WaitForMainWindow().empty());
  GetParam().walk(session, kClipboard);
  session.Click(Main::layout::kExitButton);
  EXPECT_EQ(session.ExitCode(), 0);
}

INSTANTIATE_TEST_SUITE_P(Menu, GoToDialog, testing::ValuesIn(kMenuWalks),
                         [](const testing::TestParamInfo<MenuWalk>& walk) {
                           return walk.param.name;
                         });

// Pasted with a real Ctrl+V from the X clipboard, which xclip holds as UTF-8.
TEST(GoToDialogPaste, LineBreaksBecomeBlanksAndAFullwidthNumberIsRefused) {
  Session session({});
  ASSERT_FALSE(session.WaitForMainWindow().empty());
  ExpectPastedEntriesAreJudgedAsTyped(session, SetClipboardText);
  session.Click(Main::layout::kExitButton);
  EXPECT_EQ(session.ExitCode(), 0);
}

TEST(Lichess, TheAnalysisAddressGoesToTheFirstUrlHandlerOnPath) {
  TempDir handler_dir;
  WriteStandInUrlHandler(handler_dir.path());
  Session session({}, Session::Font::Present, {PathWithFirst(handler_dir.path())},
                  kBrowserVariables);
  ASSERT_FALSE(session.WaitForMainWindow().empty());
  ExpectLichessAddressReachesTheHandler(session, kClipboard, handler_dir.path());
  session.Click(Main::layout::kExitButton);
  EXPECT_EQ(session.ExitCode(), 0);
}

// Chooses Open on lichess.org in a session whose browser cannot be opened: the address
// on the clipboard, the box that says so (its Ctrl+C copies its lines), Return closing
// it; `shown` is what Copy put on the clipboard before.
void ExpectTheNoBrowserBox(Session& session, std::string& shown) {
  ASSERT_FALSE(session.WaitForMainWindow().empty());
  shown = session.CopiedText();
  const std::string address = ExpectedLichessAddress(ShownArrangement(CrLfLines(shown)));
  const std::string menu = OpenMenuFromFocus(session.window(), MenuBy::RightClick);
  ASSERT_FALSE(menu.empty());
  ASSERT_TRUE(ChooseWithKeys(menu, kChooseLichess));
  const std::string box = WaitForWindow("Quorvale", 30s);
  ASSERT_FALSE(box.empty()) << "no error box";
  EXPECT_EQ(WaitForText(address, kClipboard), address);
  // The box's Ctrl+C copies its text: its lines.
  PressKey(box, "ctrl+c");
  EXPECT_EQ(WaitForChange(address, kClipboard),
            "Cannot open the web browser.\n" + address +
                "\nThe address is on the clipboard: paste it into a web browser.\n");
  PressKey(box, "Return");
  ASSERT_TRUE(WaitFor([] { return !WindowShown("Quorvale"); }, 10s)) << "the box stayed";
}

// With no handler at all (no xdg-open or browser on PATH, no BROWSER), the address
// goes on the clipboard as text and the box says so, in the title and icon of the
// clipboard's box; the window goes on as it was.
TEST(Lichess, WithNoHandlerTheAddressIsOnTheClipboardAndTheBoxSaysSo) {
  TempDir empty;
  Session session({}, Session::Font::Present, {"PATH=" + empty.path().string()}, kBrowserVariables);
  std::string shown;
  ASSERT_NO_FATAL_FAILURE(ExpectTheNoBrowserBox(session, shown));
  EXPECT_EQ(session.CopiedText(), shown);
  session.Click(Main::layout::kExitButton);
  EXPECT_EQ(session.ExitCode(), 0);
}

// A handler that starts and then fails, as xdg-open does on a desktop with no browser
// ("no method available"), and after a while: the same box, the address on the
// clipboard, the window usable meanwhile.
TEST(Lichess, AHandlerThatFailsShowsTheBoxAndPutsTheAddressOnTheClipboard) {
  TempDir handler_dir;
  const std::filesystem::path handler = handler_dir.path() / "xdg-open";
  WriteFileBytes(handler,
                 "#!/bin/sh\n"
                 "sleep 1\n"
                 "echo \"xdg-open: no method available for opening '$1'\" >&2\n"
                 "exit 3\n");
  ::chmod(handler.c_str(), 0755);
  Session session({}, Session::Font::Present, {PathWithFirst(handler_dir.path())},
                  kBrowserVariables);
  std::string shown;
  ASSERT_NO_FATAL_FAILURE(ExpectTheNoBrowserBox(session, shown));
  session.Click(Main::layout::kExitButton);
  EXPECT_EQ(session.ExitCode(), 0);
}

}  // namespace
