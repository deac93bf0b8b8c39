#pragma once

#include <cstdint>

// A colour as the screen's three 8-bit channels: the board's paint and a text box's
// background alike, so a colour means the same wherever it is passed.
namespace pixels {

struct Rgb {
  std::uint8_t red, green, blue;
  bool operator==(const Rgb&) const = default;
};

}  // namespace pixels
