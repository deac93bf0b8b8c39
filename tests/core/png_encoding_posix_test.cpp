// Our PNG writer, read back by an independent decoder (Python's zlib and a few lines
// of Python over the chunks): the size, the resolution and every pixel come back, in
// pictures of one stored block and of several, rows of a length that is no multiple
// of four, and one pixel.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "../support/png_reading.h"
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
      {"one block, odd rows", 7, 5, 96, 3780},
      {"several blocks", 400, 300, 144, 5669},                 // 360300 bytes of rows: six blocks
      {"a full block and one byte", 65535 / 3, 1, 120, 4724},  // with the filter byte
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

}  // namespace
