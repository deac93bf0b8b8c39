#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "../support/arrangements.h"
#include "board/board_image.h"
#include "board/drawing.h"
#include "board/glyphs.h"
#include "board/outlines.h"
#include "board/path_reader.h"
#include "board/raster.h"

namespace {

using board::FillRule;
using board::Outline;
using board::ReadPath;

struct PathCase {
  const char* data;
  std::vector<std::size_t> points;  // each contour's number of points
};

class PathsRead : public testing::TestWithParam<PathCase> {};

TEST_P(PathsRead, IntoContoursOfFlattenedPoints) {
  const auto outline = ReadPath(GetParam().data, 4);
  ASSERT_TRUE(outline.has_value());
  std::vector<std::size_t> points;
  for (const auto& contour : outline->contours) points.push_back(contour.size());
  EXPECT_EQ(points, GetParam().points);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PathsRead,
    testing::Values(PathCase{"M0 0 L10 0 L10 10 Z", {3}},
                    // Commas, no blanks, implied linetos after a moveto, negative numbers.
                    PathCase{"M0,0 10,0 10-10Z", {3}},
                    // A curve gives its segments' ends; two contours; an unclosed one ends.
                    PathCase{"M0 0 C5 0 10 5 10 10 Z M20 20 Q25 20 25 25 L20 25", {5, 6}},
                    // A contour too small to enclose anything is dropped.
                    PathCase{"M0 0 L5 5 Z M0 0 L1 0 L1 1 Z", {3}}, PathCase{"", {}}));

TEST(PathsRefused, AreAnythingButAbsoluteMLCQZ) {
  for (const char* data : {"m0 0 l10 0 l0 10 z", "M0 0 A5 5 0 0 1 10 10 Z", "M0 0 H10 V10 Z",
                           "M0 0 C5 0 10 5 Z", "L10 10", "M0", "M0 0 Lx 1 Z", "5 5"})
    EXPECT_FALSE(ReadPath(data).has_value()) << data;
}

// A number that is no finite one would end as a coordinate no pixel has.
TEST(PathsRefused, HaveNumbersThatAreNotFinite) {
  for (const char* data :
       {"M0 0 L1e999 0 L0 1 Z", "M0 0 L-1e999 0 L0 1 Z", "M0 0 L1 1e999 L0 1 Z",
        "M0 0 Lnan 0 L0 1 Z", "M0 0 Linf 0 L0 1 Z", "M0 0 L-inf 0 L0 1 Z", "M0 0 Q1e400 0 1 1 Z"})
    EXPECT_FALSE(ReadPath(data).has_value()) << data;
}

// An outline of the drawing that does not read is an error the caller sees, never a
// piece drawn as nothing.
TEST(DrawingPaths, ThatDoNotReadOrEncloseNothingThrow) {
  for (const char* data : {"M0 0 L1e999 0 L0 1 Z", "M0 0 L10 0 L0 10 Q Z", "", "M0 0 L1 1 Z"})
    EXPECT_THROW(board::ReadDrawingPath(data), std::logic_error) << data;
  EXPECT_EQ(board::ReadDrawingPath("M0 0 L10 0 L10 10 Z").contours.size(), 1u);
}

// Every outline the build read in from the drawing reads, and encloses something.
TEST(PieceOutlines, AllReadFromTheDrawing) {
  for (const auto& piece : board::kPieceOutlines)
    for (const char* data : {piece.edge, piece.fill}) {
      const auto outline = ReadPath(data);
      ASSERT_TRUE(outline.has_value()) << piece.name;
      EXPECT_FALSE(outline->contours.empty()) << piece.name;
    }
}

Outline Square(double x0, double y0, double x1, double y1, bool reversed = false) {
  board::Contour c = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
  if (reversed) c = {{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}};
  return Outline{{c}};
}

// Coverage counts the 16 samples a pixel: whole inside, none outside, half at an edge
// through the middle of a pixel, a quarter at a corner.
TEST(Rasterise, CountsTheSamplesInsideEachPixel) {
  const auto coverage = board::Rasterise(Square(1, 1, 3.5, 3.5), {1, 0, 0}, 5, 5);
  const std::vector<std::vector<int>> expected = {
      {0, 0, 0, 0, 0}, {0, 16, 16, 8, 0}, {0, 16, 16, 8, 0}, {0, 8, 8, 4, 0}, {0, 0, 0, 0, 0}};
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 5; ++x)
      EXPECT_EQ(coverage.At(x, y),
                expected[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)])
          << x << "," << y;
}

TEST(Rasterise, ScalesAndMovesAndLeavesOutWhatFallsOutside) {
  // 0..2 units at 2 px a unit, moved by -1: pixels -1..3, of which 0..3 are there.
  const auto coverage = board::Rasterise(Square(0, 0, 2, 2), {2, -1, -1}, 4, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(coverage.At(x, y), x < 3 && y < 3 ? 16 : 0);
}

// Two overlapping squares: nonzero fills the overlap when they run the same way round
// and cuts it out when they run against each other; even-odd cuts it out either way.
TEST(Rasterise, FillRulesDecideOverlaps) {
  struct RuleCase {
    bool reversed;
    FillRule rule;
    int overlap;
  };
  for (const RuleCase& c :
       {RuleCase{false, FillRule::NonZero, 16}, RuleCase{true, FillRule::NonZero, 0},
        RuleCase{false, FillRule::EvenOdd, 0}, RuleCase{true, FillRule::EvenOdd, 0}}) {
    Outline shape = Square(0, 0, 3, 3);
    shape.Append(Square(1, 1, 2, 2, c.reversed));
    const auto coverage = board::Rasterise(shape, {1, 0, 0}, 3, 3, c.rule);
    EXPECT_EQ(coverage.At(1, 1), c.overlap) << c.reversed << static_cast<int>(c.rule);
    EXPECT_EQ(coverage.At(0, 0), 16);
  }
}

TEST(Paint, BlendsByTheShareCoveredAndClipsToTheImage) {
  pixels::Picture image{2, 1, {0, 0, 0, 0, 0, 0}};
  board::Coverage coverage{2, 1, {8, 16}};
  board::Paint(image, coverage, 1, 0, {200, 100, 50});  // the second pixel falls off
  EXPECT_EQ(image.rgb, (std::vector<std::uint8_t>{0, 0, 0, 100, 50, 25}));
}

// The letters the picture needs are drawn; anything else is a blank.
TEST(Glyphs, DrawTheCoordinatesAndCaptionLettersOnly) {
  for (const char c : std::string("0123456789abcdefghKQRBN")) {
    const auto outline = board::TextOutline(std::string(1, c), 0, 20, 10);
    const auto coverage = board::Rasterise(outline, {1, 0, 0}, 12, 24);
    int ink = 0;
    for (const auto sample : coverage.samples) ink += sample;
    EXPECT_GT(ink, 16 * 8) << c;
  }
  for (const char c : std::string(" :xZ"))
    EXPECT_TRUE(board::TextOutline(std::string(1, c), 0, 20, 10).contours.empty()) << c;
  EXPECT_GT(board::TextWidth("312  NBQRBKRN", 14), board::TextWidth("312", 14));
}

TEST(Glyphs, DifferentLettersDiffer) {
  const std::string letters = "0123456789abcdefghKQRBN";
  std::vector<std::vector<std::uint8_t>> drawn;
  for (const char c : letters)
    drawn.push_back(
        board::Rasterise(board::TextOutline(std::string(1, c), 1, 14, 10), {2, 0, 0}, 20, 34)
            .samples);
  for (std::size_t a = 0; a < drawn.size(); ++a)
    for (std::size_t b = a + 1; b < drawn.size(); ++b) {
      int difference = 0;
      for (std::size_t i = 0; i < drawn[a].size(); ++i)
        difference += std::abs(drawn[a][i] - drawn[b][i]);
      EXPECT_GT(difference, 16 * 10) << letters[a] << " " << letters[b];
    }
}

// The picture's size is the drawing's 400 × 432 units at square / 45 pixels a unit; a
// square of less than a pixel is drawn at one.
TEST(DrawBoard, HasTheDocumentedSizeAtEachScale) {
  struct SizeCase {
    int square, width, height;
  };
  for (const SizeCase& c :
       {SizeCase{45, 400, 432}, SizeCase{68, 604, 653}, SizeCase{24, 213, 230},
        SizeCase{100, 889, 960}, SizeCase{1, 9, 10}, SizeCase{0, 9, 10}, SizeCase{-45, 9, 10}}) {
    const auto image = board::DrawBoard(Legal("RNBQKBNR"), c.square);
    EXPECT_EQ(image.width, c.width) << c.square;
    EXPECT_EQ(image.height, c.height) << c.square;
    EXPECT_EQ(image.rgb.size(), static_cast<std::size_t>(c.width) * c.height * 3);
  }
}

// The middle ranks are plain squares of the classic pair, a1's colour dark; pieces
// differ from a plain square; the same piece is the same pixels wherever it stands on
// the same colour, and White's differs from Black's.
TEST(DrawBoard, PlainMiddleRanksAndTheSamePieceAlikeEverywhere) {
  const int square = 45;
  const auto image = board::DrawBoard(Legal("NBQRBKRN"), square);
  const auto pixel = [&](int x, int y) {
    const std::uint8_t* p = &image.rgb[(static_cast<std::size_t>(y) * image.width + x) * 3];
    return std::vector<int>{p[0], p[1], p[2]};
  };
  const auto area = [&](int file, int rank) {
    std::vector<int> pixels;
    for (int y = 0; y < square; ++y)
      for (int x = 0; x < square; ++x) {
        const auto p = pixel(board::kBoardLeft + file * square + x,
                             board::kBoardTop + (8 - rank) * square + y);
        pixels.insert(pixels.end(), p.begin(), p.end());
      }
    return pixels;
  };
  const std::vector<int> dark = {181, 136, 99}, light = {240, 217, 181};
  for (int rank = 3; rank <= 6; ++rank)
    for (int file = 0; file < 8; ++file) {
      const auto expected = (file + rank) % 2 == 1 ? dark : light;
      for (int y = 0; y < square; y += 3)
        for (int x = 0; x < square; x += 3)
          ASSERT_EQ(pixel(board::kBoardLeft + file * square + x,
                          board::kBoardTop + (8 - rank) * square + y),
                    expected)
              << file << rank;
    }
  EXPECT_EQ(area(0, 2), area(2, 2));  // White's pawns on a2 and c2, both dark
  EXPECT_EQ(area(1, 7), area(3, 7));  // Black's on b7 and d7, both dark
  EXPECT_NE(area(0, 2), area(1, 7));
  EXPECT_NE(area(0, 1), area(7, 8));  // White's knight on a1 and Black's on h8, both dark
  // The back rank's pieces on either colour: N Q B R on dark, B R K N on light.
  for (const auto& files : {std::vector<int>{0, 2, 4, 6}, std::vector<int>{1, 3, 5, 7}})
    for (const int a : files)
      for (const int b : files)
        if (a < b) {
          EXPECT_NE(area(a, 1), area(b, 1)) << a << " " << b;
        }
}

}  // namespace

namespace {

// A caption rasterised over a band the picture's width and over a window of its
// columns, at scales and offsets whose edges fall off the pixel grid: the window holds
// the band's very samples, whichever columns it starts and ends at, the text's own
// ones, ones cutting through a letter, or none of it.
TEST(Raster, ColumnsAreTheWholeBandsColumns) {
  const board::Outline text = board::TextOutline("312  NBQRBKRN", 101.3, 414.7, 14);
  for (const double scale : {1.0, 68.0 / 45, 100.0 / 45, 0.7}) {
    const board::Transform transform{scale, 0, -395.25 * scale};
    const int width = static_cast<int>(400 * scale), height = static_cast<int>(30 * scale);
    const board::Coverage band = board::Rasterise(text, transform, width, height);
    for (const auto& [left, columns] : std::vector<std::pair<int, int>>{
             {0, width},
             {static_cast<int>(100 * scale), static_cast<int>(200 * scale)},
             {static_cast<int>(150 * scale) + 1, 7},
             {width - 3, 3},
             {0, 1}}) {
      const board::Coverage window =
          board::RasteriseColumns(text, transform, left, columns, height);
      ASSERT_EQ(window.width, columns);
      ASSERT_EQ(window.height, height);
      for (int y = 0; y < height; ++y)
        for (int x = 0; x < columns; ++x)
          ASSERT_EQ(window.At(x, y), band.At(left + x, y))
              << "scale " << scale << ", column " << left + x << ", row " << y;
    }
  }
}

}  // namespace

namespace {

// The board window's square: the largest whose whole picture, rounded as DrawBoard
// rounds it, fits the area, whichever side decides; at least 1 for an area too small.
TEST(SquareToFit, IsTheLargestSquareWhosePictureFits) {
  const Generate::Arrangement arrangement = Legal("NBQRBKRN");
  struct Case {
    int width, height, square;
  };
  const Case cases[] = {
      {400, 432, 45},     // the copied picture's own size at 96 dpi
      {399, 432, 44},     // a pixel short of it
      {1920, 1080, 112},  // a full-HD screen: the height decides
      {330, 700, 37},     // the width decides
      {5, 5, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    EXPECT_EQ(board::SquareToFit(c.width, c.height), c.square);
    const pixels::Picture fits = board::DrawBoard(arrangement, c.square);
    if (c.square > 1) {
      EXPECT_LE(fits.width, c.width);
      EXPECT_LE(fits.height, c.height);
    }
    const pixels::Picture larger = board::DrawBoard(arrangement, c.square + 1);
    EXPECT_TRUE(larger.width > c.width || larger.height > c.height);
  }
}

}  // namespace
