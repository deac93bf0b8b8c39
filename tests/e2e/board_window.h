#pragma once

#include <algorithm>
#include <string>

#include "../support/arrangements.h"
#include "board/board_image.h"
#include "board/drawing.h"
#include "x_window.h"

// "Show board" on the real program, as both end-to-end suites read it back: the
// window's title names the position, and its client area, as the X server holds it,
// is the board DrawBoard gives for that position at the largest square the area takes,
// centred to a whole pixel on white, square by square.
namespace e2e {

// The part of `image` at `area`, clipped to it.
inline Image Crop(const Image& image, const Rect& area) {
  Image part{std::max(0, std::min(area.width, image.width - area.left)),
             std::max(0, std::min(area.height, image.height - area.top)),
             {}};
  if (area.left < 0 || area.top < 0) return {};
  for (int y = 0; y < part.height; ++y)
    for (int x = 0; x < part.width; ++x)
      part.pixels.push_back(image.At(area.left + x, area.top + y));
  return part;
}

inline std::string BoardWindowTitle(const std::string& white) {
  return board::Caption(Legal(white)) + " \xE2\x80\x93 Quorvale";
}

// "" when the image shows the board of `white` drawn for its size; else where it does
// not (the first square, coordinate band or margin that differs).
inline std::string BoardDifference(const Image& image, const std::string& white) {
  if (image.width <= 0 || image.height <= 0) return "no image of the window";
  const pixels::Picture expected =
      board::DrawBoard(Legal(white), board::SquareToFit(image.width, image.height));
  const int left = (image.width - expected.width) / 2;
  const int top = (image.height - expected.height) / 2;
  const double square =
      static_cast<double>(expected.width) / board::kPictureWidth * board::kSquareUnits;
  const double board_left =
      static_cast<double>(expected.width) / board::kPictureWidth * board::kBoardLeft;
  const double board_top =
      static_cast<double>(expected.width) / board::kPictureWidth * board::kBoardTop;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      const int px = x - left, py = y - top;
      std::uint32_t wanted = 0xFFFFFF;  // the plain background around the picture
      const bool inside = px >= 0 && py >= 0 && px < expected.width && py < expected.height;
      if (inside) {
        const std::uint8_t* p =
            &expected.rgb[(static_cast<std::size_t>(py) * expected.width + px) * 3];
        wanted =
            static_cast<std::uint32_t>(p[0]) << 16 | static_cast<std::uint32_t>(p[1]) << 8 | p[2];
      }
      if (image.At(x, y) == wanted) continue;
      if (!inside) return "the background at " + std::to_string(x) + "," + std::to_string(y);
      const int file = static_cast<int>((px - board_left) / square);
      const int rank = 8 - static_cast<int>((py - board_top) / square);
      if (px < board_left || py < board_top || file > 7 || rank < 1)
        return "the coordinates or caption at " + std::to_string(px) + "," + std::to_string(py);
      return std::string("square ") + static_cast<char>('a' + file) + std::to_string(rank) +
             " of a board of " + std::to_string(expected.width) + "x" +
             std::to_string(expected.height) + " in " + std::to_string(image.width) + "x" +
             std::to_string(image.height);
    }
  return "";
}

}  // namespace e2e
