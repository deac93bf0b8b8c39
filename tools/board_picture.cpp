// Writes the picture that "Copy board picture" puts on the clipboard, as the Windows
// build's PNG, for the README (tools/board-pictures):
//   build/quorvale_board_picture NUMBER DOTS_PER_INCH FILE.png
// The pixels are DrawBoard's, the window's own; the suites check that the clipboard's
// are the same on both builds.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "board/board_image.h"
#include "platform/kit/png_encoding.h"
#include "position/numbering.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s NUMBER DOTS_PER_INCH FILE.png\n", argv[0]);
    return 2;
  }
  const auto arrangement = Generate::ArrangementOfNumber(std::atoi(argv[1]));
  const int dpi = std::atoi(argv[2]);
  if (!arrangement || dpi < 1) {
    std::fprintf(stderr, "%s: no position %s, or no resolution %s\n", argv[0], argv[1], argv[2]);
    return 2;
  }
  pixels::Picture image = board::DrawBoard(*arrangement, board::SquareAt(dpi));
  image.dots_per_inch = dpi;
  const std::string png = platform::EncodePng(image);
  std::ofstream file(argv[3], std::ios::binary);
  file << png;
  return file.flush() ? 0 : 1;
}
