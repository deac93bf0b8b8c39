// "Show board" on the real program in a real X server: the item by a right click and
// by Shift+F10 with its key, the board window read back at two sizes, following
// "Next pos." and "Go to", Escape closing it, and the main window's close box ending
// the program with it open.
#include <gtest/gtest.h>

#include <string>

#include "board_picture.h"
#include "board_window.h"
#include "menu_scenarios.h"
#include "session.h"
#include "window/frm_main_layout.h"

namespace {

using namespace e2e;

// The board window of `white` once it shows that board; "" when it does not within
// the wait, with the last difference in `why`.
std::string WaitForBoard(const std::string& white, std::string& why) {
  const std::string window = WaitForWindow(BoardWindowTitle(white), std::chrono::seconds(30));
  if (window.empty()) {
    why = "no window titled " + BoardWindowTitle(white);
    return "";
  }
  const bool shown =
      WaitFor([&] { return (why = BoardDifference(WindowImage(window), white)).empty(); },
              std::chrono::seconds(30));
  return shown ? window : "";
}

std::string ShownWhite(Session& session) {
  return WhiteOfFen(
      FenFromMenu(session.window(), ClipboardText, SetClipboardText, MenuBy::RightClick));
}

TEST(BoardWindow, ShowsTheBoardAtEachSizeAndFollowsNextAndGoTo) {
  Session session({});
  ASSERT_FALSE(session.WaitForMainWindow().empty());
  const std::string white = ShownWhite(session);
  ASSERT_TRUE(Generate::Arrangement::FromLetters(white)) << white;

  const std::string menu = OpenBoxMenu(session.window(), MenuBy::RightClick);
  ASSERT_FALSE(menu.empty());
  ASSERT_TRUE(ChooseWithKeys(menu, {"h"}));
  std::string why;
  std::string board = WaitForBoard(white, why);
  ASSERT_FALSE(board.empty()) << why;
  // Drawn anew at other sizes, one wider than high, one higher than wide; moved to
  // the screen's corner first, as the X server gives no image of a window reaching
  // past the screen's edge.
  Output({"xdotool", "windowmove", "--sync", board, "0", "0"});
  for (const auto& [width, height] : {std::pair{900, 500}, std::pair{330, 700}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    Output({"xdotool", "windowsize", board, std::to_string(width), std::to_string(height)});
    EXPECT_TRUE(WaitFor(
        [&] {
          return WindowSize(board) == std::pair{width, height};
        },
        std::chrono::seconds(20)))
        << WindowSize(board).first << "x" << WindowSize(board).second << " at "
        << ClientRect(board).left << "," << ClientRect(board).top;
    EXPECT_TRUE(WaitFor([&] { return (why = BoardDifference(WindowImage(board), white)).empty(); },
                        std::chrono::seconds(30)))
        << why;
  }

  // "Next pos." redraws it for the new position, and so does "Go to".
  ClickButton(session.window(), Main::layout::kNextButton);
  const std::string next = ShownWhite(session);
  ASSERT_TRUE(Generate::Arrangement::FromLetters(next)) << next;
  EXPECT_FALSE(WaitForBoard(next, why).empty()) << why;
  ASSERT_TRUE(GoTo(session, 959));
  EXPECT_EQ(WaitForBoard("RKRNNQBB", why), board) << why;

  // Shift+F10 and the key again: the same window, nothing doubled.
  ASSERT_FALSE(OpenBoxMenu(session.window(), MenuBy::ShiftF10).empty());
  Keys({"h"});
  EXPECT_EQ(WaitForBoard("RKRNNQBB", why), board) << why;

  // Escape closes it, the main window stays; the item brings it back.
  PressKey(board, "Escape");
  EXPECT_TRUE(WaitFor([&] { return !WindowShown(BoardWindowTitle("RKRNNQBB")); },
                      std::chrono::seconds(20)));
  EXPECT_TRUE(StillRunning(session.pid()));
  EXPECT_EQ(ShownWhite(session), "RKRNNQBB");
  const std::string again = OpenBoxMenu(session.window(), MenuBy::RightClick);
  ASSERT_FALSE(again.empty());
  ASSERT_TRUE(ChooseWithKeys(again, {"h"}));
  EXPECT_FALSE(WaitForBoard("RKRNNQBB", why).empty()) << why;

  // The main window's close box ends the program, both windows with it.
  CloseFromTitleBar(session.window());
  EXPECT_EQ(session.ExitCode(), 0);
}

}  // namespace

namespace {

// JWM, a small window manager that honours _NET_WM_STATE_FULLSCREEN (twm, the other
// suites' one, does not, and a bare X server has none), for as long as it lives, with
// an empty configuration: nothing of it but its frames.
class FullScreenManager {
 public:
  FullScreenManager() {
    WriteFileBytes(dir_ / "jwmrc", "<?xml version=\"1.0\"?>\n<JWM></JWM>\n");
    pid_ = Start({.argv = {"jwm", "-f", (dir_ / "jwmrc").string()},
                  .cwd = dir_.path(),
                  .env = TestEnvironment({"HOME=" + dir_.path().string()})});
  }
  ~FullScreenManager() { WaitExit(pid_, std::chrono::milliseconds(0)); }
  bool Running() const { return StillRunning(pid_); }

 private:
  TempDir dir_;
  pid_t pid_;
};

// F11 asks the window manager for full screen (_NET_WM_STATE_FULLSCREEN), as a
// projector's user would; the picture is then drawn for the whole screen. Escape
// gives the window its frame and size back, and a second Escape closes it.
TEST(BoardWindow, F11FillsTheScreenAndEscapeRestoresThenCloses) {
  if (Output({"sh", "-c", "command -v jwm || true"}).empty()) GTEST_SKIP() << "no jwm";
  FullScreenManager manager;
  Session session({});
  ASSERT_FALSE(session.WaitForMainWindow().empty());
  const std::string white = ShownWhite(session);
  const std::string menu = OpenBoxMenu(session.window(), MenuBy::RightClick);
  ASSERT_FALSE(menu.empty());
  ASSERT_TRUE(ChooseWithKeys(menu, {"h"}));
  std::string why;
  const std::string board = WaitForBoard(white, why);
  ASSERT_FALSE(board.empty()) << why;
  ASSERT_TRUE(manager.Running());
  const std::pair<int, int> framed = WindowSize(board);
  const auto [screen_width, screen_height] = ScreenSize();

  PressKey(board, "F11");
  EXPECT_TRUE(WaitFor(
      [&] {
        return WindowSize(board) == std::pair{screen_width, screen_height};
      },
      std::chrono::seconds(20)))
      << WindowSize(board).first << "x" << WindowSize(board).second;
  EXPECT_TRUE(WaitFor([&] { return (why = BoardDifference(WindowImage(board), white)).empty(); },
                      std::chrono::seconds(30)))
      << why;

  PressKey(board, "Escape");
  EXPECT_TRUE(WaitFor([&] { return WindowSize(board) == framed; }, std::chrono::seconds(20)));
  EXPECT_TRUE(WindowShown(BoardWindowTitle(white)));
  PressKey(board, "Escape");
  EXPECT_TRUE(
      WaitFor([&] { return !WindowShown(BoardWindowTitle(white)); }, std::chrono::seconds(20)));
  CloseFromTitleBar(session.window());
  EXPECT_EQ(session.ExitCode(), 0);
}

}  // namespace
