#pragma once

#include <cstdint>
#include <vector>

#include "board/outline.h"
#include "pixels/picture.h"
#include "pixels/rgb.h"

// A small filled-polygon rasteriser: how much of each pixel an outline covers, counted
// on 4 × 4 samples a pixel, and that coverage laid onto an image in one colour. It is
// ours so that both builds draw the same pixels, with the smoothing that neither GDI's
// polygons nor Wine's GDI+ give.
namespace board {

enum class FillRule { NonZero, EvenOdd };

// From the drawing's units to pixels: scaled, then moved.
struct Transform {
  double scale = 1;
  double dx = 0;
  double dy = 0;
};

inline constexpr int kSamplesPerPixel = 16;

// Rows from the top; each pixel holds how many of its 16 samples are inside, 0 to 16.
struct Coverage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> samples;

  int At(int x, int y) const { return samples[static_cast<std::size_t>(y) * width + x]; }
};

Coverage Rasterise(const Outline& outline, const Transform& transform, int width, int height,
                   FillRule rule = FillRule::NonZero);

// The same for the columns from `left` on only: Rasterise's pixels there, from the very
// same transform, so that a small shape on a wide picture is rasterised over its own
// columns without moving it (a move would round its edges differently).
Coverage RasteriseColumns(const Outline& outline, const Transform& transform, int left, int width,
                          int height, FillRule rule = FillRule::NonZero);

// Lays `colour` over the image where `coverage` is, its top left pixel at (x, y),
// blended by the share of samples covered; what falls outside the image is left out.
void Paint(pixels::Picture& image, const Coverage& coverage, int x, int y, pixels::Rgb colour);

// Fills a rectangle of whole pixels.
void FillRectangle(pixels::Picture& image, int x, int y, int width, int height, pixels::Rgb colour);

}  // namespace board
