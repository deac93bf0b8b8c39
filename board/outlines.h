#pragma once

#include <array>

// The pieces' outlines as the drawing data/board/pieces.svg has them, made into a source
// by the build: SVG path data on a square of 45 units, y downwards. A piece is its edge
// (the whole shape) with its fill (the same shape set in, with its slits and gaps) laid
// over it; the two colours make White and Black of the same outlines.
namespace board {

// In the order of the Piece enumeration (board/drawing.h).
struct PieceOutline {
  const char* name;  // "king", as the drawing's ids
  const char* edge;
  const char* fill;
};

extern const std::array<PieceOutline, 6> kPieceOutlines;

}  // namespace board
