// "Copy board picture" on the real program in a real X server, at 96 pixels per inch
// and with Qt scaling the window by half, and under a user's locale whose decimal
// point is a comma, which Qt sets for the C library as it starts: the menu opened with
// a right click and with Shift+F10, the item chosen by its key, the picture read raw
// with `xclip -t image/png`.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/comma_locale.h"
#include "board_picture.h"
#include "session.h"

namespace {

using namespace e2e;

struct Scale {
  const char* name;
  const char* factor;  // QT_SCALE_FACTOR
  int dots_per_inch, square;
  const char* language = nullptr;  // LANG, with no LC_ALL or LC_NUMERIC to outweigh it
};

class BoardPicture : public testing::TestWithParam<Scale> {};

TEST_P(BoardPicture, IsTheShownBoardAsPngAtTheWindowsResolution) {
  std::vector<std::string> env = {std::string("QT_SCALE_FACTOR=") + GetParam().factor};
  std::vector<std::string> unset;
  if (GetParam().language) {
    if (!CommaLocale().Active()) GTEST_SKIP() << CommaLocale::Missing();
    env.push_back(std::string("LANG=") + GetParam().language);
    unset = {"LC_ALL", "LC_NUMERIC"};
  }
  Session session({}, Session::Font::Present, env, unset);
  ASSERT_FALSE(session.WaitForMainWindow().empty());
  ExpectThePictureOfTheShownBoard(session, ClipboardText, SetClipboardText,
                                  {{"xclip -t image/png", XClipboardPng}}, GetParam().dots_per_inch,
                                  GetParam().square);
  CloseFromTitleBar(session.window());
  EXPECT_EQ(session.ExitCode(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Menu, BoardPicture,
    testing::Values(Scale{"At96Dpi", "1", 96, 45}, Scale{"At144Dpi", "1.5", 144, 68},
                    Scale{"At96DpiUnderADecimalComma", "1", 96, 45, CommaLocale::kName}),
    [](const testing::TestParamInfo<Scale>& scale) { return scale.param.name; });

}  // namespace
