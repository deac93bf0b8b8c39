// Where the keyboard's focus is in the Linux window, and what the keys do there, as a
// user of the Windows build meets it: "Next pos." focused and framed from the start, a
// right click that leaves the focus alone, Space that leaves the read-only box's view
// alone, and the "Go to position" dialog that keeps its size when it refuses an entry.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "context_menu.h"
#include "key_cases.h"
#include "menu_scenarios.h"
#include "session.h"
#include "x_window.h"

namespace {

using namespace std::chrono_literals;
using e2e::Session;
namespace layout = Main::layout;

bool Dark(std::uint32_t pixel) {
  return ((pixel >> 16) & 0xFF) < 0x60 && ((pixel >> 8) & 0xFF) < 0x60 && (pixel & 0xFF) < 0x60;
}

// The dotted frame a focused button shows, three pixels inside its edge: how many of
// the points of its top and bottom lines are dark. A button without the focus shows
// none, its text lying well inside.
int FocusFrameDots(const e2e::Image& image, const platform::Bounds& b) {
  int dots = 0;
  for (int x = b.left + 3; x < b.left + b.width - 3; ++x)
    for (int y : {b.top + 3, b.top + b.height - 4}) dots += Dark(image.At(x, y));
  return dots;
}

const platform::Bounds kButtons[] = {layout::kNextButton, layout::kSwitchButton,
                                     layout::kCopyButton, layout::kExitButton};

// The button whose focus frame shows, or -1 when none does, once the window has
// painted.
int FramedButton(const std::string& window) {
  const e2e::Image image = e2e::WindowImage(window);
  if (image.pixels.empty()) return -1;
  int framed = -1;
  for (int i = 0; i < 4; ++i)
    if (FocusFrameDots(image, kButtons[i]) > kButtons[i].width / 2) framed = framed < 0 ? i : 4;
  return framed;
}

bool FrameOn(const std::string& window, int button) {
  return e2e::WaitFor([&] { return FramedButton(window) == button; }, 20s);
}

// Presses the key and waits for the view to show another position; one retry, as a
// new draw repeats the shown position once in 960 draws.
bool KeyDraws(const std::string& window, const std::string& key) {
  for (int attempt = 0; attempt < 2; ++attempt) {
    const e2e::Image before = e2e::BoxImage(window);
    e2e::Keys({key});
    if (e2e::WaitFor([&] { return e2e::Changed(before, e2e::BoxImage(window)); }, 5s)) return true;
  }
  return false;
}

TEST(Focus, NextPosIsFocusedAndFramedAtStartAndReturnDraws) {
  Session session({});  // the text view: only "Next pos." changes what the box shows
  ASSERT_FALSE(session.WaitForMainWindow().empty());
  e2e::Focus(session.window());
  ASSERT_TRUE(FrameOn(session.window(), 0)) << "framed: " << FramedButton(session.window());
  EXPECT_TRUE(KeyDraws(session.window(), "Return"));
  EXPECT_TRUE(e2e::StillRunning(session.pid()));
  EXPECT_TRUE(e2e::IsListing(e2e::CrLfLines(session.CopiedText())));
  session.Click(layout::kExitButton);
  EXPECT_EQ(session.ExitCode(), 0);
}

// A right click on "Exit" and on "Copy" leaves the focus on "Next pos.": Return and
// Space then draw, where on the clicked button they would end the program or copy.
TEST(Focus, ARightClickOnAButtonLeavesTheFocusWhereItWas) {
  Session session({});
  ASSERT_FALSE(session.WaitForMainWindow().empty());
  e2e::Focus(session.window());
  ASSERT_TRUE(FrameOn(session.window(), 0));
  for (const auto& [button, key] :
       {std::pair{layout::kExitButton, "Return"}, std::pair{layout::kCopyButton, "space"}}) {
    SCOPED_TRACE(key);
    e2e::ClickAt(session.window(), layout::CentreX(button), layout::CentreY(button), 3);
    EXPECT_TRUE(KeyDraws(session.window(), key));
    ASSERT_TRUE(e2e::StillRunning(session.pid()));
    EXPECT_EQ(FramedButton(session.window()), 0);
  }
  // A left click still gives a button the focus.
  session.Click(layout::kCopyButton);
  EXPECT_TRUE(FrameOn(session.window(), 2));
  session.Click(layout::kExitButton);
  EXPECT_EQ(session.ExitCode(), 0);
}

// Space in the box (the diagram view, whose ten lines are taller than the box and so
// could scroll) leaves its view as it was; Page Down scrolls it, as it does on Windows.
TEST(Focus, SpaceInTheReadOnlyBoxLeavesTheViewAndPageDownScrolls) {
  Session session({}, Session::Font::Present);
  ASSERT_FALSE(session.WaitForMainWindow().empty());
  e2e::Focus(session.window());
  e2e::ClickAt(session.window(), e2e::kBoxX, e2e::kBoxY);  // the box has the focus now
  ASSERT_TRUE(FrameOn(session.window(), -1));
  const e2e::Image before = e2e::BoxImage(session.window());
  // The Tab after Space moves the focus to "Next pos.": once its frame shows, the Space
  // before it has been handled too.
  e2e::Keys({"space", "Tab"});
  ASSERT_TRUE(FrameOn(session.window(), 0));
  EXPECT_FALSE(e2e::Changed(before, e2e::BoxImage(session.window())));

  e2e::ClickAt(session.window(), e2e::kBoxX, e2e::kBoxY);
  ASSERT_TRUE(FrameOn(session.window(), -1));
  e2e::Keys({"Next"});
  EXPECT_TRUE(
      e2e::WaitFor([&] { return e2e::Changed(before, e2e::BoxImage(session.window())); }, 10s))
      << "Page Down did not scroll the box";
  session.Click(layout::kExitButton);
  EXPECT_EQ(session.ExitCode(), 0);
}

// Runs of rows with dark pixels in the image: its lines of text and frames.
int DarkBands(const e2e::Image& image) {
  int bands = 0;
  bool previous = false;
  for (int y = 0; y < image.height; ++y) {
    bool dark = false;
    for (int x = 0; x < image.width && !dark; ++x) dark = Dark(image.At(x, y));
    bands += dark && !previous;
    previous = dark;
  }
  return bands;
}

// The dialog laid out with the message's room from the start: the refusal's line shows
// in it, and neither the dialog's size nor its picture above and below the line moves.
TEST(Focus, TheGoToDialogKeepsItsSizeWhenItShowsTheRefusal) {
  Session session({});
  ASSERT_FALSE(session.WaitForMainWindow().empty());
  const std::string dialog = e2e::OpenGoToDialog(session.window(), e2e::MenuBy::RightClick);
  ASSERT_FALSE(dialog.empty());
  const auto size = e2e::WindowSize(dialog);
  e2e::Image opened;
  ASSERT_TRUE(e2e::WaitFor(
      [&] {
        opened = e2e::WindowImage(dialog);
        return DarkBands(opened) > 0;
      },
      20s));
  e2e::TypeIntoDialog("960", {"Return"});
  e2e::Image refused;
  ASSERT_TRUE(e2e::WaitFor(
      [&] {
        refused = e2e::WindowImage(dialog);
        return DarkBands(refused) > DarkBands(opened);
      },
      20s))
      << "the refusal's line did not show";
  EXPECT_EQ(e2e::WindowSize(dialog), size);
  ASSERT_EQ(refused.width, opened.width);
  ASSERT_EQ(refused.height, opened.height);
  // The buttons' rows, the lowest quarter, are as they were: OK and Cancel stayed.
  for (int y = opened.height * 3 / 4; y < opened.height; ++y)
    for (int x = 0; x < opened.width; ++x)
      ASSERT_EQ(refused.At(x, y), opened.At(x, y)) << x << "," << y;
  e2e::Keys({"Escape"});
  ASSERT_TRUE(e2e::DialogClosed());
  session.Click(layout::kExitButton);
  EXPECT_EQ(session.ExitCode(), 0);
}

}  // namespace
