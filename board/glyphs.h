#pragma once

#include <string_view>

#include "board/outline.h"

// Letters of our own for the picture's coordinates and caption, so that the rasteriser
// needs no font: the digits, a to h, K Q R B N and the blank, drawn as strokes of even
// width and filled as outlines. Any other character is drawn as a blank.
namespace board {

// The width `text` takes at capital height `size`.
double TextWidth(std::string_view text, double size);

// The outline of `text` at capital height `size`, its left end at x and its baseline
// at y, in the units of the drawing.
Outline TextOutline(std::string_view text, double x, double y, double size);

}  // namespace board
