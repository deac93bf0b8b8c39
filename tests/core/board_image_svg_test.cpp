#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../support/arrangements.h"
#include "../support/rendered_picture.h"
#include "board/board_image.h"
#include "board/drawing.h"
#include "board/svg_sheet.h"

namespace {

Picture FromImage(const Board::Image& image) {
  return {image.width, image.height, image.rgb};
}

int Pixels(double units, int square) {
  return static_cast<int>(std::lround(units * square / Board::kSquareUnits));
}

// One position's document, as --format svg writes it, rendered by rsvg-convert at
// DrawBoard's size and scale. DrawBoard puts the board's corner on a whole pixel; the
// document is shown through a view moved by the same fraction of a pixel, so that the
// squares of both lie on the same pixels and only the two renderers' smoothing differs.
Picture RenderedDocument(const Generate::Arrangement& arrangement, int square, int width,
                         int height) {
  const Board::SvgSheet sheet(1, "\n");
  std::string document;
  sheet.AppendHead(document);
  sheet.AppendBoard(document, arrangement, 0);
  sheet.AppendTail(document);
  const double unit = static_cast<double>(square) / Board::kSquareUnits;  // pixels a unit
  const double x = Board::kBoardLeft - Pixels(Board::kBoardLeft, square) / unit;
  const double y = Board::kBoardTop - Pixels(Board::kBoardTop, square) / unit;
  const std::string view = "width=\"60mm\" height=\"64.8mm\" viewBox=\"0 0 400 432\"";
  const std::size_t at = document.find(view);
  EXPECT_NE(at, std::string::npos);
  document.replace(at, view.size(),
                   "width=\"" + std::to_string(width) + "\" height=\"" + std::to_string(height) +
                       "\" viewBox=\"" + std::to_string(x) + " " + std::to_string(y) + " " +
                       std::to_string(width / unit) + " " + std::to_string(height / unit) + "\"");
  TempDir dir;
  WriteFileBytes(dir / "board.svg", document);
  return RenderSvg(dir / "board.svg", width, height);
}

struct Compared {
  double worst = 0;          // the largest difference of a square to its own
  double least_other = 1e9;  // the smallest of a square to another that holds something else
};

// Each square of DrawBoard's picture against the same square of the rendered document,
// leaving out a rim of 3 pixels, where a square meets the next.
Compared CompareSquares(const Generate::Arrangement& arrangement, int square) {
  const Picture drawn = FromImage(Board::DrawBoard(arrangement, square));
  const Picture rendered = RenderedDocument(arrangement, square, drawn.width, drawn.height);
  Compared compared;
  if (rendered.width != drawn.width || rendered.height != drawn.height) {
    ADD_FAILURE() << "rendered " << rendered.width << "x" << rendered.height;
    return compared;
  }
  const int inner = square - 6;
  for (int rank = 1; rank <= 8; ++rank)
    for (int file = 0; file < 8; ++file) {
      const int x = Pixels(Board::kBoardLeft, square) + file * square + 3;
      const int y = Pixels(Board::kBoardTop, square) + (8 - rank) * square + 3;
      compared.worst =
          std::max(compared.worst, MeanDifference(drawn, x, y, rendered, x, y, inner, inner));
      // The square two files on has the same colour and, on the back rank, another piece.
      if ((rank == 1 || rank == 8) && file + 2 < 8 &&
          arrangement[static_cast<std::size_t>(file)] !=
              arrangement[static_cast<std::size_t>(file + 2)])
        compared.least_other =
            std::min(compared.least_other,
                     MeanDifference(drawn, x, y, rendered, x + 2 * square, y, inner, inner));
    }
  return compared;
}

// The clipboard's picture and the printed sheet are one drawing: at 45 px a square
// (96 dpi) and at 68 (144 dpi) DrawBoard's squares are the rendered document's, within
// a tolerance for two renderers' smoothing, and far from any other piece's.
TEST(DrawBoard, SquaresMatchTheSvgDocumentRenderedAtTheSameSize) {
  for (const char* letters : {"RNBQKBNR", "RNBKQBNR", "NBQRBKRN", "BBQNNRKR", "RKRNNQBB"})
    for (const int square : {45, 68}) {
      const Compared compared = CompareSquares(Legal(letters), square);
      EXPECT_LT(compared.worst, 2.5) << letters << " at " << square;
      EXPECT_GT(compared.least_other, 8.0) << letters << " at " << square;
    }
}

}  // namespace
