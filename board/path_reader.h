#pragma once

#include <optional>
#include <string_view>

#include "board/outline.h"

// Reads SVG path data as the piece drawing writes it: the absolute commands M, L, C, Q
// and Z, numbers separated by blanks or commas, a command letter repeated or implied
// by further numbers as SVG allows. Curves are flattened into `segments` straight
// pieces each, enough for a piece of 45 units drawn at 100 px a square. The drawing is
// read at build time and the rasteriser must not guess, so anything else (relative
// commands, arcs, a curve missing a number, a number ReadDecimal does not take, such as
// 1e999) gives nothing rather than a half shape. The numbers are read the same under
// every locale the program may run in.
namespace board {

std::optional<Outline> ReadPath(std::string_view data, int segments = 12);

// One of the drawing's own outlines, which the board is drawn from: one that does not
// read, or encloses nothing, is a fault of the build and throws std::logic_error, so
// that it shows as an error rather than as a board without its pieces.
Outline ReadDrawingPath(std::string_view data);

}  // namespace board
