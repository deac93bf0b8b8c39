#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "../support/arrangements.h"
#include "../support/comma_locale.h"
#include "board/board_image.h"
#include "board/svg_sheet.h"

// The board under a locale with a decimal comma, as the window's toolkit sets the
// user's: the same pixels and the same SVG bytes as in the C locale.
namespace {

TEST(UnderADecimalComma, TheBoardPictureIsDrawnWithItsPieces) {
  const pixels::Picture expected = board::DrawBoard(Legal("NBQRBKRN"), 45);
  const CommaLocale comma;
  if (!comma.Active()) GTEST_SKIP() << CommaLocale::Missing();
  const pixels::Picture drawn = board::DrawBoard(Legal("NBQRBKRN"), 45);
  EXPECT_EQ(drawn.width, expected.width);
  EXPECT_TRUE(drawn.rgb == expected.rgb) << "not the board of NBQRBKRN";
}

std::string Sheet() {
  const board::SvgSheet sheet(4, "\n");
  std::string out;
  sheet.AppendHead(out);
  std::uint64_t index = 0;
  for (const char* letters : {"NBQRBKRN", "RNBQKBNR", "BBQNNRKR", "RKRNNQBB"})
    sheet.AppendBoard(out, Legal(letters), index++);
  sheet.AppendTail(out);
  return out;
}

TEST(UnderADecimalComma, TheSvgSheetIsTheSameBytes) {
  const std::string expected = Sheet();
  const CommaLocale comma;
  if (!comma.Active()) GTEST_SKIP() << CommaLocale::Missing();
  EXPECT_EQ(Sheet(), expected);
}

}  // namespace
