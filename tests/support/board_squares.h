#pragma once

// A board picture's squares against the SVG document of the same position, as
// --format svg writes it, rendered by rsvg-convert at the picture's size: what DrawBoard
// draws and what the clipboard holds must be the printed drawing, square for square.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "board/drawing.h"
#include "board/svg_sheet.h"
#include "rendered_picture.h"

inline int BoardPixels(double units, int square) {
  return static_cast<int>(std::lround(units * square / board::kSquareUnits));
}

// One position's document, as --format svg writes it, rendered by rsvg-convert at
// DrawBoard's size and scale. DrawBoard puts the board's corner on a whole pixel; the
// document is shown through a view moved by the same fraction of a pixel, so that the
// squares of both lie on the same pixels and only the two renderers' smoothing differs.
inline Picture RenderBoardDocument(const Generate::Arrangement& arrangement, int square, int width,
                                   int height) {
  const board::SvgSheet sheet(1, "\n");
  std::string document;
  sheet.AppendHead(document);
  sheet.AppendBoard(document, arrangement, 0);
  sheet.AppendTail(document);
  const double unit = static_cast<double>(square) / board::kSquareUnits;  // pixels a unit
  const double x = board::kBoardLeft - BoardPixels(board::kBoardLeft, square) / unit;
  const double y = board::kBoardTop - BoardPixels(board::kBoardTop, square) / unit;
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

// Each square of a picture at `square` pixels a square (DrawBoard's, or one decoded from
// the clipboard) against the same square of the rendered document, leaving out a rim of
// 3 pixels, where a square meets the next.
inline Compared CompareBoardSquares(const Picture& drawn, const Generate::Arrangement& arrangement,
                                    int square) {
  const Picture rendered = RenderBoardDocument(arrangement, square, drawn.width, drawn.height);
  Compared compared;
  if (rendered.width != drawn.width || rendered.height != drawn.height) {
    ADD_FAILURE() << "rendered " << rendered.width << "x" << rendered.height;
    return compared;
  }
  const int inner = square - 6;
  for (int rank = 1; rank <= 8; ++rank)
    for (int file = 0; file < 8; ++file) {
      const int x = BoardPixels(board::kBoardLeft, square) + file * square + 3;
      const int y = BoardPixels(board::kBoardTop, square) + (8 - rank) * square + 3;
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
