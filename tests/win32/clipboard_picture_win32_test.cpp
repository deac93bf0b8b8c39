// The kit's picture on the Windows clipboard: a 24-bit bottom-up CF_DIB with padded
// rows and the resolution in pixels per metre, and the registered format "PNG" holding
// our writer's file of the same pixels (which the Linux suite reads back with an
// independent decoder); a held clipboard raises "Cannot open clipboard" and keeps what
// it had.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/kit/desktop.h"
#include "platform/kit/picture.h"
#include "platform/kit/png_encoding.h"
#include "platform/os/exception.h"
#include "win32_helpers.h"

namespace {

UINT PngFormat() {
  return RegisterClipboardFormatA("PNG");
}

std::vector<std::uint8_t> Pattern(int width, int height) {
  std::vector<std::uint8_t> rgb(static_cast<std::size_t>(width) * height * 3);
  for (std::size_t i = 0; i < rgb.size(); ++i) rgb[i] = static_cast<std::uint8_t>(i * 13 + i / 7);
  return rgb;
}

// The DIB written out here from its definition: the header, then the rows from the
// bottom, blue, green, red, each padded with zeros to four bytes.
std::string ExpectedDib(const pixels::Picture& picture, int dots_per_metre) {
  BITMAPINFOHEADER header{};
  header.biSize = sizeof header;
  header.biWidth = picture.width;
  header.biHeight = picture.height;
  header.biPlanes = 1;
  header.biBitCount = 24;
  header.biCompression = BI_RGB;
  const int row = (picture.width * 3 + 3) & ~3;
  header.biSizeImage = static_cast<DWORD>(row * picture.height);
  header.biXPelsPerMeter = dots_per_metre;
  header.biYPelsPerMeter = dots_per_metre;
  std::string dib(reinterpret_cast<const char*>(&header), sizeof header);
  for (int y = picture.height - 1; y >= 0; --y) {
    for (int x = 0; x < picture.width; ++x)
      for (int channel : {2, 1, 0})
        dib += static_cast<char>(picture.rgb[(static_cast<std::size_t>(y) * picture.width + x) * 3 +
                                             static_cast<std::size_t>(channel)]);
    dib.append(static_cast<std::size_t>(row - picture.width * 3), '\0');
  }
  return dib;
}

// What the clipboard holds in `format` begins with `expected`; a block may be rounded
// up by the system.
void ExpectClipboardStartsWith(UINT format, const std::string& expected) {
  const std::string held = ClipboardData(format);
  ASSERT_GE(held.size(), expected.size()) << held.substr(0, 20);
  EXPECT_TRUE(held.compare(0, expected.size(), expected) == 0);
}

TEST(ClipboardPicture, IsADibAndAPngOfThePixelsWithTheirResolution) {
  struct Case {
    int width, height, dots_per_inch, dots_per_metre;
  };
  // 37 pixels make rows of 111 bytes, padded to 112; 40 need no padding.
  for (const Case& c : {Case{37, 21, 96, 3780}, Case{40, 3, 144, 5669}}) {
    SCOPED_TRACE(c.dots_per_inch);
    const std::vector<std::uint8_t> rgb = Pattern(c.width, c.height);
    const pixels::Picture picture{c.width, c.height, rgb, c.dots_per_inch};
    platform::PutClipboardText("earlier");
    platform::PutClipboardPicture(picture);
    ExpectClipboardStartsWith(CF_DIB, ExpectedDib(picture, c.dots_per_metre));
    ExpectClipboardStartsWith(PngFormat(), platform::EncodePng(picture));
    EXPECT_EQ(ClipboardBytes(), "<none>");  // the text went with the clipboard's emptying
  }
}

TEST(ClipboardPicture, HeldByAnotherWindowRaisesCannotOpenClipboardAndKeepsTheText) {
  platform::PutClipboardText("before");
  const std::vector<std::uint8_t> rgb = Pattern(8, 8);
  {
    ClipboardHolder holder;
    ASSERT_TRUE(holder.Opened());
    ExpectCannotOpenClipboard([&] { platform::PutClipboardPicture({8, 8, rgb, 96}); });
  }
  EXPECT_EQ(ClipboardBytes(), "before");
  EXPECT_EQ(ClipboardData(CF_DIB), "<none>");
  EXPECT_EQ(ClipboardData(PngFormat()), "<none>");
}

}  // namespace
