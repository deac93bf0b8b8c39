#pragma once

#include <cstdint>
#include <vector>

// Pixels as the board is drawn into them and handed on, under both the rasteriser that
// paints them and the drawing of the board that asks it to.
namespace Board {

// Rows from the top, three bytes (red, green, blue) a pixel, no padding.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;
};

}  // namespace Board
