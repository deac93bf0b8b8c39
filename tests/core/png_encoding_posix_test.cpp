// Our PNG writer, read back by an independent decoder (Python's zlib and a few lines
// of Python over the chunks): the size, the resolution and every pixel come back, in
// pictures of noise large and small, rows of a length that is no multiple of four, and
// one pixel; and a board, flat squares, is compressed to a few tens of kilobytes.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "../support/arrangements.h"
#include "../support/png_reading.h"
#include "board/board_image.h"
#include "platform/kit/png_encoding.h"

namespace {

struct Case {
  const char* name;
  int width, height, dots_per_inch;
  long dots_per_metre;
};

// Every byte differs from its neighbours, so a row or a channel out of place shows.
std::vector<std::uint8_t> Pattern(int width, int height) {
  std::vector<std::uint8_t> rgb(static_cast<std::size_t>(width) * height * 3);
  for (std::size_t i = 0; i < rgb.size(); ++i) rgb[i] = static_cast<std::uint8_t>(i * 7 + i / 251);
  return rgb;
}

TEST(PngEncoding, AnIndependentDecoderReadsBackSizeResolutionAndPixels) {
  const Case cases[] = {
      {"small, odd rows", 7, 5, 96, 3780},
      {"large", 400, 300, 144, 5669},             // 360300 bytes of rows
      {"one long row", 65535 / 3, 1, 120, 4724},  // 65535 bytes with the filter byte
      {"one pixel", 1, 1, 96, 3780},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<std::uint8_t> rgb = Pattern(c.width, c.height);
    const png_reading::Decoded decoded =
        png_reading::Decode(platform::EncodePng({c.width, c.height, rgb, c.dots_per_inch}));
    png_reading::ExpectPicture(decoded, c.width, c.height, c.dots_per_metre, rgb);
  }
}

// What "Copy board picture" hands over at the window's two usual resolutions: the
// board's pixels come back, in a file no larger than a toolkit's encoder makes of them
// (Qt's is 19 KB at 96 dpi), where stored rows would take half a megabyte and more.
TEST(PngEncoding, ABoardIsAFewTensOfKilobytes) {
  struct Resolution {
    int dots_per_inch;
    std::size_t most_bytes;
  };
  for (const Resolution& c : {Resolution{96, 16000}, Resolution{144, 28000}}) {
    SCOPED_TRACE(c.dots_per_inch);
    const pixels::Picture board =
        board::DrawBoard(Legal("NBQRBKRN"), board::SquareAt(c.dots_per_inch));
    const std::string png =
        platform::EncodePng({board.width, board.height, board.rgb, c.dots_per_inch});
    EXPECT_LE(png.size(), c.most_bytes);
    png_reading::ExpectPicture(png_reading::Decode(png), board.width, board.height,
                               platform::DotsPerMetre(c.dots_per_inch), board.rgb);
  }
}

}  // namespace
