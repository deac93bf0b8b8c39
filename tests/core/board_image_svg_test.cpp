#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../support/arrangements.h"
#include "../support/board_squares.h"
#include "board/board_image.h"

namespace {

Picture FromImage(const pixels::Picture& image) {
  return {image.width, image.height, image.rgb};
}

// The clipboard's picture and the printed sheet are one drawing: at 45 px a square
// (96 dpi) and at 68 (144 dpi) DrawBoard's squares are the rendered document's, within
// a tolerance for two renderers' smoothing, and far from any other piece's.
TEST(DrawBoard, SquaresMatchTheSvgDocumentRenderedAtTheSameSize) {
  for (const char* letters : {"RNBQKBNR", "RNBKQBNR", "NBQRBKRN", "BBQNNRKR", "RKRNNQBB"})
    for (const int square : {45, 68}) {
      const Compared compared = CompareBoardSquares(
          FromImage(board::DrawBoard(Legal(letters), square)), Legal(letters), square);
      EXPECT_LT(compared.worst, 2.5) << letters << " at " << square;
      EXPECT_GT(compared.least_other, 8.0) << letters << " at " << square;
    }
}

}  // namespace
