#include "board/board_image.h"

// Placeholder until the piece drawing lands: the squares only.
namespace Board {

Image DrawBoard(const Generate::Arrangement&, int square) {
  Image image;
  image.width = 8 * square;
  image.height = 8 * square;
  image.rgb.resize(static_cast<std::size_t>(image.width) * image.height * 3);
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      const bool dark = (x / square + (7 - y / square)) % 2 == 0;  // a1 dark
      std::uint8_t* p = &image.rgb[(static_cast<std::size_t>(y) * image.width + x) * 3];
      p[0] = dark ? 181 : 240;
      p[1] = dark ? 136 : 217;
      p[2] = dark ? 99 : 181;
    }
  return image;
}

}  // namespace Board
