#pragma once

#include <cstdint>
#include <vector>

// A picture as plain pixels: what the board is drawn into and what the kit puts on the
// clipboard, one type for both so the window hands the drawn picture on as it is.
namespace pixels {

// Rows from the top, three bytes (red, green, blue) a pixel, no padding; drawn for a
// screen of `dots_per_inch`, which the picture records so that a program it is pasted
// into shows it at the size it had on that screen.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;
  int dots_per_inch = 96;
};

}  // namespace pixels
