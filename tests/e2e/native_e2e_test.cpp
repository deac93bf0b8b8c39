// The Linux build as a user meets it: real keys, other screen resolutions, where the
// window opens, its icon.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>

#include "key_cases.h"
#include "session.h"
#include "window/frm_main_layout.h"
#include "x_window.h"

namespace {

namespace layout = Main::layout;

using e2e::Session;

class QtProgram : public e2e::KeyedProgram {
 public:
  std::string Start() override {
    session_ = std::make_unique<Session>(std::vector<std::string>{}, Session::Font::Present);
    return session_->WaitForMainWindow();
  }
  bool Running() override { return e2e::StillRunning(session_->pid()); }
  int ExitCode() override { return session_->ExitCode(); }
  // The time at which the clipboard's owner took it.
  std::string ClipboardStamp() override {
    return e2e::Output({"sh", "-c", "xclip -o -selection clipboard -t TIMESTAMP 2>/dev/null"});
  }

 private:
  std::unique_ptr<Session> session_;
};

TEST(NativeKeys, TabShiftTabReturnAndSpaceWorkTheButtonsFromWhereverTheFocusIs) {
  QtProgram program;
  e2e::RunKeyCases(program);
}

// Pixels that are not the box's yellow, inside the box's border and outside the
// buttons: the shown text.
struct Ink {
  int top = -1, bottom = -1, right = -1;  // the extreme rows and column with ink
  int bands = 0;                          // runs of rows with ink: the shown lines
};

Ink InkOf(const e2e::Image& image, double scale) {
  const auto s = [scale](int length) { return static_cast<int>(std::lround(length * scale)); };
  const int border = s(3);
  const auto on_button = [&](int x, int y) {
    for (const platform::Bounds& b :
         {layout::kNextButton, layout::kSwitchButton, layout::kCopyButton, layout::kExitButton})
      if (x >= s(b.left) - 2 && x < s(b.left + b.width) + 2 && y >= s(b.top) - 2 &&
          y < s(b.top + b.height) + 2)
        return true;
    return false;
  };
  Ink ink;
  bool previous_row = false;
  for (int y = border; y < image.height - border; ++y) {
    bool row = false;
    for (int x = border; x < image.width - border; ++x) {
      if (image.At(x, y) == 0xFFFF00 || on_button(x, y)) continue;
      row = true;
      ink.right = std::max(ink.right, x);
    }
    if (row) {
      if (ink.top < 0) ink.top = y;
      ink.bottom = y;
      if (!previous_row) ++ink.bands;
    }
    previous_row = row;
  }
  return ink;
}

// The ink once the window has painted its lines: a window is mapped, and found by its
// title, before its first paint reaches the screen.
Ink PaintedInk(const std::string& window, double scale, int lines) {
  Ink ink;
  e2e::WaitFor([&] { return (ink = InkOf(e2e::WindowImage(window), scale)).bands == lines; },
               std::chrono::seconds(10));
  return ink;
}

TEST(NativeScreen, AtOneAndAHalfTheWholeFormScalesAndTheListingFitsAboveTheButtons) {
  Session session({}, Session::Font::Missing, {"QT_SCALE_FACTOR=1.5"});
  const std::string window = session.WaitForMainWindow();
  ASSERT_FALSE(window.empty());
  const e2e::Rect client = e2e::ClientRect(window);
  EXPECT_NEAR(client.width, 687, 1);
  EXPECT_NEAR(client.height, 785, 1);
  const auto [screen_width, screen_height] = e2e::ScreenSize();
  const e2e::Rect frame = e2e::FrameRect(window);
  EXPECT_NEAR(frame.left, (screen_width - frame.width) / 2, 1);
  EXPECT_NEAR(frame.top, (screen_height - frame.height) / 2, 1);

  // The fourteen lines of the listing, two of them empty, all above the buttons and
  // none cut at the right.
  const Ink ink = PaintedInk(window, client.width / static_cast<double>(layout::kClientWidth), 12);
  EXPECT_EQ(ink.bands, 12);
  EXPECT_LT(ink.bottom, std::lround(layout::kNextButton.top * 1.5) - 2);
  EXPECT_LT(ink.right, client.width - 10);
  e2e::ClickAt(window, std::lround(layout::CentreX(layout::kExitButton) * 1.5),
               std::lround(layout::CentreY(layout::kExitButton) * 1.5));
  EXPECT_EQ(session.ExitCode(), 0);
}

TEST(NativeScreen, AtNinetySixTheFrameIsCentred) {
  Session session({});
  const std::string window = session.WaitForMainWindow();
  ASSERT_FALSE(window.empty());
  const auto [screen_width, screen_height] = e2e::ScreenSize();
  const e2e::Rect frame = e2e::FrameRect(window);
  EXPECT_NEAR(frame.left, (screen_width - frame.width) / 2, 1);
  EXPECT_NEAR(frame.top, (screen_height - frame.height) / 2, 1);
  const Ink ink = PaintedInk(window, 1.0, 12);
  EXPECT_EQ(ink.bands, 12);
  EXPECT_LT(ink.bottom, layout::kNextButton.top - 2);
  e2e::ClickButton(window, layout::kExitButton);
  EXPECT_EQ(session.ExitCode(), 0);
}

TEST(NativeScreen, AWindowTallerThanTheScreenKeepsItsTitleBarOnIt) {
  Session session({}, Session::Font::Missing, {"QT_SCALE_FACTOR=2"});
  const std::string window = session.WaitForMainWindow();
  ASSERT_FALSE(window.empty());
  const auto [screen_width, screen_height] = e2e::ScreenSize();
  const e2e::Rect frame = e2e::FrameRect(window);
  ASSERT_GT(frame.height, screen_height);
  EXPECT_EQ(frame.top, 0);
  EXPECT_NEAR(frame.left, (screen_width - frame.width) / 2, 1);
  e2e::CloseFromTitleBar(window);
  EXPECT_EQ(session.ExitCode(), 0);
}

TEST(NativeLook, TheWindowCarriesTheProgramsIcon) {
  Session session({});
  const std::string window = session.WaitForMainWindow();
  ASSERT_FALSE(window.empty());
  const e2e::Image icon = e2e::WindowIcon(window);
  ASSERT_GE(icon.width, 32);
  // Our icon: a yellow board with dark blue squares, as in data/quorvale.svg.
  EXPECT_EQ(icon.At(icon.width * 26 / 64, icon.height * 5 / 64) & 0xFFFFFF, 0xFFFF00u);
  EXPECT_EQ(icon.At(icon.width * 14 / 64, icon.height * 14 / 64) & 0xFFFFFF, 0x0A246Au);
  e2e::CloseFromTitleBar(window);
  EXPECT_EQ(session.ExitCode(), 0);
}

}  // namespace

namespace {

// twm, a small window manager that frames windows with a title bar, placing each where
// the program asks, for as long as it lives. Its own default fonts come from packages a
// bare X server lacks, and twm ends when it cannot load them, so it is given "fixed",
// which every X server has; in the C locale that font covers all it needs.
class WindowManager {
 public:
  WindowManager() {
    WriteFileBytes(dir_ / "twmrc",
                   "UsePPosition \"on\"\nRandomPlacement\nNoGrabServer\n"
                   "TitleFont \"fixed\"\nResizeFont \"fixed\"\nMenuFont \"fixed\"\n"
                   "IconFont \"fixed\"\nIconManagerFont \"fixed\"\n");
    pid_ = e2e::Start({.argv = {"twm", "-f", (dir_ / "twmrc").string()},
                       .cwd = dir_.path(),
                       .env = e2e::TestEnvironment({"LC_ALL=C"})});
  }
  ~WindowManager() { e2e::WaitExit(pid_, std::chrono::milliseconds(0)); }
  bool Running() const { return e2e::StillRunning(pid_); }

 private:
  TempDir dir_;
  pid_t pid_;
};

TEST(NativeScreen, UnderAWindowManagerTheFrameIsCentredAndKeepsItsTitleBarOnScreen) {
  if (e2e::Output({"sh", "-c", "command -v twm || true"}).empty()) GTEST_SKIP() << "no twm";
  WindowManager manager;
  for (const char* scale : {"QT_SCALE_FACTOR=1", "QT_SCALE_FACTOR=2"}) {
    SCOPED_TRACE(scale);
    Session session({}, Session::Font::Missing, {scale});
    const std::string window = session.WaitForMainWindow();
    ASSERT_FALSE(window.empty());
    ASSERT_TRUE(manager.Running());
    const auto [screen_width, screen_height] = e2e::ScreenSize();
    // The frame is the client area with the title bar above it; wait until the window
    // manager has framed it and the program has centred the frame.
    e2e::Rect frame, client;
    const auto centred = [&] {
      frame = e2e::FrameRect(window);
      client = e2e::ClientRect(window);
      const int top = std::max(0, (screen_height - frame.height) / 2);
      return frame.height > client.height && std::abs(frame.top - top) <= 2 &&
             std::abs(frame.left - (screen_width - frame.width) / 2) <= 2;
    };
    EXPECT_TRUE(e2e::WaitFor(centred, std::chrono::seconds(5)))
        << "frame " << frame.left << "," << frame.top << " " << frame.width << "x" << frame.height
        << ", client at " << client.left << "," << client.top;
    EXPECT_GE(frame.top, 0);
    e2e::CloseFromTitleBar(window);
    EXPECT_EQ(session.ExitCode(), 0);
  }
}

}  // namespace
