// The kit's picture on Qt's clipboard: image/png alone, our own writer's file (the one
// the Windows build hands over), its bytes read back by an independent decoder
// (Python's zlib) to the same size, pixels and resolution, at the window's two usual
// resolutions; and it takes the clipboard from text and gives it back.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "../support/png_reading.h"
#include "platform/kit/desktop.h"
#include "platform/kit/picture.h"
#include "platform/kit/png_encoding.h"

namespace {

TEST(QtClipboardPicture, IsOnePngWithThePixelsAndTheResolutionGiven) {
  struct Case {
    int width, height, dots_per_inch;
    long dots_per_metre;
  };
  for (const Case& c : {Case{37, 21, 96, 3780}, Case{300, 251, 144, 5669}}) {
    SCOPED_TRACE(c.dots_per_inch);
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(c.width) * c.height * 3);
    for (std::size_t i = 0; i < rgb.size(); ++i) rgb[i] = static_cast<std::uint8_t>(i * 13 + i / 7);
    platform::PutClipboardText("earlier");
    platform::PutClipboardPicture({c.width, c.height, rgb, c.dots_per_inch});
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->formats(), QStringList{"image/png"});
    EXPECT_FALSE(data->hasText());
    const QByteArray png = data->data("image/png");
    EXPECT_TRUE(std::string(png.constData(), static_cast<std::size_t>(png.size())) ==
                platform::EncodePng({c.width, c.height, rgb, c.dots_per_inch}))
        << "not our writer's file";
    const png_reading::Decoded decoded =
        png_reading::Decode(std::string(png.constData(), static_cast<std::size_t>(png.size())));
    png_reading::ExpectPicture(decoded, c.width, c.height, c.dots_per_metre, rgb);
  }
  platform::PutClipboardText("later");
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "later");
  EXPECT_FALSE(QGuiApplication::clipboard()->mimeData()->hasFormat("image/png"));
}

}  // namespace
