// "Copy board picture" on the real program in a real X server, at 96 pixels per inch
// and with Qt scaling the window by half: the menu opened with a right click and with
// Shift+F10, the item chosen by its key, the picture read raw with
// `xclip -t image/png`.
#include <gtest/gtest.h>

#include "board_picture.h"
#include "session.h"

namespace {

using namespace e2e;

struct Scale {
  const char* name;
  const char* factor;  // QT_SCALE_FACTOR
  int dots_per_inch, square;
};

class BoardPicture : public testing::TestWithParam<Scale> {};

TEST_P(BoardPicture, IsTheShownBoardAsPngAtTheWindowsResolution) {
  Session session({}, Session::Font::Present,
                  {std::string("QT_SCALE_FACTOR=") + GetParam().factor});
  ASSERT_FALSE(session.WaitForMainWindow().empty());
  ExpectThePictureOfTheShownBoard(session, ClipboardText, SetClipboardText,
                                  {{"xclip -t image/png", XClipboardPng}}, GetParam().dots_per_inch,
                                  GetParam().square);
  CloseFromTitleBar(session.window());
  EXPECT_EQ(session.ExitCode(), 0);
}

INSTANTIATE_TEST_SUITE_P(Menu, BoardPicture,
                         testing::Values(Scale{"At96Dpi", "1", 96, 45},
                                         Scale{"At144Dpi", "1.5", 144, 68}),
                         [](const testing::TestParamInfo<Scale>& scale) {
                           return scale.param.name;
                         });

}  // namespace
