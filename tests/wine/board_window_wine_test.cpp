// "Show board" on the real quorvale.exe under Wine: the item by a right click and its
// key, the window's client area read from the screen at its first size and full screen
// by F11, which the program makes itself on Windows, against DrawBoard's board for
// the shown position; "Next pos." and "Go to" redraw it, Escape restores and then
// closes it, and the main window's close box ends the program.
#include <gtest/gtest.h>

#include "../e2e/board_picture.h"
#include "../e2e/board_window.h"
#include "../e2e/menu_scenarios.h"
#include "window/frm_main_layout.h"
#include "window_geometry.h"
#include "wine_prefix.h"
#include "wine_program.h"

namespace {

using namespace std::chrono_literals;
using namespace e2e;
using wine::RunningExe;
using wine::WinePrefix;
using wine::WineTest;

// The window's client area on the screen, as the program's system reports it; none
// while no window has that title.
Rect ClientOnScreen(WinePrefix& wine, const std::string& title) {
  int code = -1;
  const wine::Geometry geometry = wine::GeometryOf(wine, title, &code);
  return code == 0 ? geometry.client : Rect{};
}

// "" once the screen shows the board of `white` in the window of its title.
std::string BoardShown(WinePrefix& wine, const std::string& white) {
  std::string why;
  WaitFor(
      [&] {
        const Rect client = ClientOnScreen(wine, BoardWindowTitle(white));
        if (client.width <= 0) {
          why = "no window titled " + BoardWindowTitle(white);
          return false;
        }
        why = BoardDifference(Crop(WindowImage(ScreenWindow()), client), white);
        return why.empty();
      },
      60s);
  return why;
}

TEST_F(WineTest, ShowBoardDrawsTheBoardForItsWindowAndFullScreenAndFollowsThePosition) {
  RunningExe program(WinePrefix::Font::Missing);
  ASSERT_FALSE(program.window().empty());
  WinePrefix& wine = program.wine();
  const SetClipboard set = [&wine](const std::string& text) { wine.Helper({"clipset", text}); };
  const auto shown_white = [&] {
    return WhiteOfFen(
        FenFromMenu(program.window(), program.ClipboardReader(), set, MenuBy::RightClick));
  };
  const std::string white = shown_white();
  ASSERT_TRUE(Generate::Arrangement::FromLetters(white)) << white;
  const std::string menu = OpenMenuFromFocus(program.window(), MenuBy::RightClick);
  ASSERT_FALSE(menu.empty());
  ASSERT_TRUE(ChooseWithKeys(menu, {"h"}));
  EXPECT_EQ(BoardShown(wine, white), "");

  ClickButton(program.window(), Main::layout::kNextButton);
  const std::string next = shown_white();
  ASSERT_TRUE(Generate::Arrangement::FromLetters(next)) << next;
  EXPECT_EQ(BoardShown(wine, next), "");
  ASSERT_TRUE(GoTo(program, 959));
  EXPECT_EQ(BoardShown(wine, "RKRNNQBB"), "");

  const std::string board = WaitForWindow(BoardWindowTitle("RKRNNQBB"), 30s);
  ASSERT_FALSE(board.empty());
  const Rect framed = ClientOnScreen(wine, BoardWindowTitle("RKRNNQBB"));
  const auto [screen_width, screen_height] = ScreenSize();
  // A click makes it the active window, as the user's would; the keys then go to it.
  ClickAt(board, 20, 20);
  PressKey(board, "F11");
  EXPECT_TRUE(WaitFor(
      [&] {
        const Rect client = ClientOnScreen(wine, BoardWindowTitle("RKRNNQBB"));
        return client.width == screen_width && client.height == screen_height;
      },
      30s));
  EXPECT_EQ(BoardShown(wine, "RKRNNQBB"), "");
  PressKey(board, "Escape");
  EXPECT_TRUE(WaitFor(
      [&] {
        const Rect client = ClientOnScreen(wine, BoardWindowTitle("RKRNNQBB"));
        return client.width == framed.width && client.height == framed.height;
      },
      30s));
  PressKey(board, "Escape");
  EXPECT_TRUE(WaitFor([&] { return !WindowShown(BoardWindowTitle("RKRNNQBB")); }, 30s));

  CloseFromTitleBar(program.window());
  EXPECT_EQ(WaitExit(program.pid(), 30s), 0);
}

}  // namespace
