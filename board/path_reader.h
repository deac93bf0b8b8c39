#pragma once

#include <optional>
#include <string_view>

#include "board/outline.h"

// Reads SVG path data as the piece drawing writes it: the absolute commands M, L, C, Q
// and Z, numbers separated by blanks or commas, a command letter repeated or implied
// by further numbers as SVG allows. Curves are flattened into `segments` straight
// pieces each, enough for a piece of 45 units drawn at 100 px a square. The drawing is
// read at build time and the rasteriser must not guess, so anything else (relative
// commands, arcs, a curve missing a number) gives nothing rather than a half shape.
namespace board {

std::optional<Outline> ReadPath(std::string_view data, int segments = 12);

}  // namespace board
