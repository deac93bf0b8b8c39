// "Copy board picture" on the real quorvale.exe under Wine, at 96 and at 144 pixels per
// inch: the registered format "PNG" and CF_DIB read in the prefix by the Windows
// helper, and image/png from the X clipboard that Wine serves to the host's programs,
// the PNG byte for byte the file the Linux build writes of that board, as the Linux
// program's clipboard holds it; with the clipboard held by another program, the box
// and nothing else.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "../e2e/board_picture.h"
#include "wine_prefix.h"
#include "wine_program.h"

namespace {

using namespace std::chrono_literals;
using namespace e2e;
using wine::RunningExe;
using wine::WinePrefix;
using wine::WineTest;

std::uint32_t Little32(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (int i = 3; i >= 0; --i)
    value = value << 8 | static_cast<std::uint8_t>(bytes[at + static_cast<std::size_t>(i)]);
  return value;
}

// CF_DIB as the helper read it: a 40-byte header for 24 bits, no compression, the
// resolution; then the rows from the bottom, blue, green, red, padded to four bytes,
// which must be the board's.
void ExpectTheDibOfTheBoard(const std::string& dib, const pixels::Picture& board,
                            int dots_per_metre) {
  ASSERT_GE(dib.size(), 40u) << dib;
  EXPECT_EQ(Little32(dib, 0), 40u);
  EXPECT_EQ(static_cast<int>(Little32(dib, 4)), board.width);
  EXPECT_EQ(static_cast<int>(Little32(dib, 8)), board.height);  // positive: bottom-up
  EXPECT_EQ(Little32(dib, 12), 1u | 24u << 16);                 // one plane, 24 bits
  EXPECT_EQ(Little32(dib, 16), 0u);                             // BI_RGB
  EXPECT_EQ(static_cast<int>(Little32(dib, 24)), dots_per_metre);
  EXPECT_EQ(static_cast<int>(Little32(dib, 28)), dots_per_metre);
  const std::size_t row = (static_cast<std::size_t>(board.width) * 3 + 3) / 4 * 4;
  ASSERT_GE(dib.size(), 40 + row * static_cast<std::size_t>(board.height));
  std::vector<std::uint8_t> rgb;
  for (int y = board.height - 1; y >= 0; --y)
    for (int x = 0; x < board.width; ++x) {
      const std::size_t at =
          40 + row * static_cast<std::size_t>(y) + static_cast<std::size_t>(x) * 3;
      for (std::size_t channel : {2u, 1u, 0u})
        rgb.push_back(static_cast<std::uint8_t>(dib[at + channel]));
    }
  EXPECT_TRUE(rgb == board.rgb) << "the DIB is not the board";
}

struct Resolution {
  const char* name;
  int dots_per_inch, square;
};

class WineBoardPicture : public WineTest, public testing::WithParamInterface<Resolution> {};

TEST_P(WineBoardPicture, IsTheShownBoardAsPngAndDibAtTheWindowsResolution) {
  const Resolution& resolution = GetParam();
  // The screen's resolution is the prefix's, set before the program starts.
  RunningExe program(WinePrefix::Font::Present, {}, [&resolution](WinePrefix& prefix) {
    prefix.Wine({"reg", "add", "HKCU\\Control Panel\\Desktop", "/v", "LogPixels", "/t", "REG_DWORD",
                 "/d", std::to_string(resolution.dots_per_inch), "/f"});
  });
  ASSERT_FALSE(program.window().empty());
  WinePrefix& wine = program.wine();
  const auto in_prefix = [&wine](const char* format) {
    int code = -1;
    const std::string hex = wine.Helper({"clipdata", format}, &code);
    return code == 0 ? wine::FromHex(hex) : std::string();
  };
  ExpectThePictureOfTheShownBoard(
      program, program.ClipboardReader(),
      [&wine](const std::string& text) {
        wine.Helper({"clipset", text});
      },
      {{"PNG in the prefix", [&] { return in_prefix("PNG"); }},
       {"image/png on the X clipboard", XClipboardPng}},
      resolution.dots_per_inch, resolution.square,
      [&](const pixels::Picture& board, int dots_per_metre) {
        ExpectTheDibOfTheBoard(in_prefix("DIB"), board, dots_per_metre);
      });
  CloseFromTitleBar(program.window());
  EXPECT_EQ(WaitExit(program.pid(), 30s), 0);
}

INSTANTIATE_TEST_SUITE_P(Menu, WineBoardPicture,
                         testing::Values(Resolution{"At96Dpi", 96, 45},
                                         Resolution{"At144Dpi", 144, 68}),
                         [](const testing::TestParamInfo<Resolution>& resolution) {
                           return resolution.param.name;
                         });

// Another program holds the clipboard: the box says "Cannot open clipboard." as for
// "Copy", and the clipboard keeps its text.
TEST_F(WineTest, BoardPictureWithAHeldClipboardShowsTheBoxAndNothingChanges) {
  RunningExe program(WinePrefix::Font::Missing);
  ASSERT_FALSE(program.window().empty());
  const std::string shown = program.CopiedText();
  const std::filesystem::path release = program.wine().dir() / "release";
  pid_t holder = -1;
  ASSERT_TRUE(program.wine().HoldClipboard(release, &holder));
  const std::string menu = OpenMenuFromFocus(program.window(), MenuBy::RightClick);
  ASSERT_FALSE(menu.empty());
  ASSERT_TRUE(ChooseWithKeys(menu, {"b"}));
  EXPECT_EQ(program.wine().AnsweredBox("Quorvale"), "Cannot open clipboard.");
  WriteFileBytes(release, "");
  EXPECT_EQ(WaitExit(holder, 60s), 0);
  EXPECT_EQ(program.wine().ClipboardBytes(), shown);
  int code = -1;
  program.wine().Helper({"clipdata", "PNG"}, &code);
  EXPECT_EQ(code, 3) << "a PNG on the clipboard";
  EXPECT_EQ(program.CopiedText(), shown);
  ClickButton(program.window(), Main::layout::kExitButton);
  EXPECT_EQ(WaitExit(program.pid(), 30s), 0);
}

}  // namespace
