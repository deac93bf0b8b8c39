#pragma once

#include "pixels/picture.h"
#include "position/arrangement.h"

// The board picture as pixels: what the window puts on the clipboard. Drawn by our own
// rasteriser from the same outlines the SVG writer writes, so both builds give the same
// pixels and no toolkit's or system's drawing takes part.
namespace board {

// The board of `arrangement` with White at the bottom, the coordinates and the caption
// ("312  NBQRBKRN"), at `square` pixels a square (45 at 96 dpi).
pixels::Picture DrawBoard(const Generate::Arrangement& arrangement, int square);

// The largest square whose whole picture fits in `width` by `height` pixels, and at
// least 1: a window showing the board draws it anew at this size rather than scaling
// pixels.
int SquareToFit(int width, int height);

// The square for a screen of that many pixels per inch: 45 at 96, growing with it to
// the nearest pixel, a half up (68 at 144).
constexpr int SquareAt(int pixels_per_inch) {
  return (45 * 2 * pixels_per_inch + 96) / (2 * 96);
}

}  // namespace board
