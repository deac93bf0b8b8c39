// Writes the picture that "Copy board picture" puts on the clipboard, the PNG file
// both builds hand over, for the README (tools/board-pictures):
//   build/quorvale_board_picture NUMBER DOTS_PER_INCH FILE.png
// The pixels are DrawBoard's and the file our writer's, the window's own; the suites
// check that the clipboard's bytes are these on both builds.
#include <cstdio>
#include <fstream>
#include <string>

#include "board/board_image.h"
#include "platform/kit/png_encoding.h"
#include "position/numbering.h"
#include "position/whole_number.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s NUMBER DOTS_PER_INCH FILE.png\n", argv[0]);
    return 2;
  }
  // ASCII digits alone, as the console program takes its numbers: atoi would read
  // "312x" as 312, and follows the C library's locale. A printer's 1200 dpi at most,
  // which is already a picture of 81 MB.
  const auto number = Generate::WholeNumber(argv[1], Generate::kHighestNumber);
  const auto dpi = Generate::WholeNumber(argv[2], 1200);
  const auto arrangement =
      number ? Generate::ArrangementOfNumber(static_cast<int>(*number)) : std::nullopt;
  if (!arrangement || !dpi || *dpi < 1) {
    std::fprintf(stderr, "%s: no position %s, or no resolution %s\n", argv[0], argv[1], argv[2]);
    return 2;
  }
  pixels::Picture image = board::DrawBoard(*arrangement, board::SquareAt(static_cast<int>(*dpi)));
  image.dots_per_inch = static_cast<int>(*dpi);
  const std::string png = platform::EncodePng(image);
  std::ofstream file(argv[3], std::ios::binary);
  file << png;
  return file.flush() ? 0 : 1;
}
