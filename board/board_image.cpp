#include "board/board_image.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "board/drawing.h"
#include "board/glyphs.h"
#include "board/outlines.h"
#include "board/path_reader.h"
#include "board/raster.h"

namespace board {
namespace {

// A piece's two layers at one square's size. The squares lie on whole pixels, so a
// piece covers the same pixels on every square: each is rasterised once a picture.
struct PieceCoverage {
  Coverage edge;
  Coverage fill;
};

std::array<PieceCoverage, 6> PieceCoverages(int square) {
  const Transform scaled{static_cast<double>(square) / kSquareUnits, 0, 0};
  std::array<PieceCoverage, 6> coverages;
  for (std::size_t i = 0; i < kPieceOutlines.size(); ++i) {
    coverages[i].edge = Rasterise(ReadDrawingPath(kPieceOutlines[i].edge), scaled, square, square);
    coverages[i].fill = Rasterise(ReadDrawingPath(kPieceOutlines[i].fill), scaled, square, square);
  }
  return coverages;
}

int Pixels(double units, double scale) {
  return static_cast<int>(std::lround(units * scale));
}

// Text centred on (x, middle) in units, drawn onto the image in the text colour.
void PaintText(pixels::Picture& image, std::string_view text, double x, double middle, double size,
               double scale) {
  const double left = x - TextWidth(text, size) / 2;
  const Outline outline = TextOutline(text, left, middle + size / 2, size);
  // Only the band the text is in is rasterised, not the whole picture, and of the band
  // only the columns the text reaches: a label is a few pixels of a band the picture's
  // width. No sample lies outside the outline's points, whose columns bound it.
  const int top = std::max(0, Pixels(middle - size, scale));
  const int bottom = std::min(image.height, Pixels(middle + size, scale) + 1);
  double low = image.width, high = 0;
  for (const Contour& contour : outline.contours)
    for (const Point& point : contour) {
      low = std::min(low, point.x * scale);
      high = std::max(high, point.x * scale);
    }
  const int from = std::max(0, static_cast<int>(std::floor(low)));
  const int to = std::min(image.width, static_cast<int>(std::ceil(high)) + 1);
  if (from >= to || top >= bottom) return;
  const Coverage coverage = RasteriseColumns(outline, {scale, 0, -static_cast<double>(top)}, from,
                                             to - from, bottom - top);
  Paint(image, coverage, from, top, kText);
}

}  // namespace

int SquareToFit(int width, int height) {
  // The picture's sides grow with the square but are rounded: start from the exact
  // ratio and step down while either side is too long.
  int square = std::max(
      1,
      std::min(width * kSquareUnits / kPictureWidth, height * kSquareUnits / kPictureHeight) + 1);
  const auto fits = [width, height](int s) {
    const double scale = static_cast<double>(s) / kSquareUnits;
    return Pixels(kPictureWidth, scale) <= width && Pixels(kPictureHeight, scale) <= height;
  };
  while (square > 1 && !fits(square)) --square;
  return square;
}

pixels::Picture DrawBoard(const Generate::Arrangement& arrangement, int square) {
  square = std::max(square, 1);  // a picture of no pixels would be no picture
  const double scale = static_cast<double>(square) / kSquareUnits;
  pixels::Picture image;
  image.width = Pixels(kPictureWidth, scale);
  image.height = Pixels(kPictureHeight, scale);
  image.rgb.resize(static_cast<std::size_t>(image.width) * image.height * 3);
  FillRectangle(image, 0, 0, image.width, image.height, kBackground);

  const int left = Pixels(kBoardLeft, scale);
  const int top = Pixels(kBoardTop, scale);
  const std::array<PieceCoverage, 6> pieces = PieceCoverages(square);
  for (int rank = 8; rank >= 1; --rank)
    for (int file = 0; file < 8; ++file) {
      const int x = left + file * square;
      const int y = top + (8 - rank) * square;
      const bool dark = (file + rank) % 2 == 1;  // a1: file 0, rank 1
      FillRectangle(image, x, y, square, square, dark ? kDarkSquare : kLightSquare);
      std::optional<Piece> piece;
      if (rank == 1 || rank == 8)
        piece = PieceOfLetter(arrangement[static_cast<std::size_t>(file)]);
      if (rank == 2 || rank == 7) piece = Piece::Pawn;
      if (!piece) continue;
      const PieceCoverage& drawn = pieces[static_cast<std::size_t>(*piece)];
      const bool white = rank <= 2;
      Paint(image, drawn.edge, x, y, white ? kWhiteEdge : kBlackEdge);
      Paint(image, drawn.fill, x, y, white ? kWhiteFill : kBlackFill);
    }

  for (int i = 0; i < 8; ++i) {
    const char file_letter[] = {static_cast<char>('a' + i), 0};
    const char rank_digit[] = {static_cast<char>('8' - i), 0};
    const double middle = kBoardLeft + (i + 0.5) * kSquareUnits;
    PaintText(image, file_letter, middle, kFileLettersMiddle, kCoordinateSize, scale);
    PaintText(image, rank_digit, kRankDigitsMiddle, kBoardTop + middle - kBoardLeft,
              kCoordinateSize, scale);
  }
  PaintText(image, Caption(arrangement), kPictureWidth / 2.0, kCaptionMiddle, kCaptionSize, scale);
  return image;
}

}  // namespace board
