// The icon as a desktop meets it: the images `cmake --install` puts in the hicolor
// theme, rendered at build time, and a program that draws no SVG at run time.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "../support/temp_dir.h"
#include "process.h"

namespace {

namespace fs = std::filesystem;

// The width and height in a PNG's header, or {0, 0} when the bytes are no PNG.
std::pair<int, int> PngSize(const std::string& bytes) {
  if (bytes.size() < 24 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 ||
      bytes.compare(12, 4, "IHDR") != 0)
    return {0, 0};
  const auto big_endian = [&bytes](std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = at; i < at + 4; ++i)
      value = value << 8 | static_cast<unsigned char>(bytes[i]);
    return static_cast<int>(value);
  };
  return {big_endian(16), big_endian(20)};
}

TEST(InstalledIcons, TheThemeGetsAnImageOfEverySizeAndTheScalableDrawing) {
  TempDir prefix;
  int code = -1;
  const std::string log = e2e::Output(
      {"cmake", "--install", QUORVALE_BUILD_DIR, "--prefix", prefix.path().string()}, &code);
  ASSERT_EQ(code, 0) << log;
  const fs::path theme = prefix / "share/icons/hicolor";
  for (int size : {16, 24, 32, 48, 64, 128, 256}) {
    const std::string name = std::to_string(size) + "x" + std::to_string(size);
    EXPECT_EQ(PngSize(ReadFileBytes(theme / name / "apps/quorvale.png")),
              std::make_pair(size, size))
        << name;
  }
  const std::string drawing = ReadFileBytes(QUORVALE_SOURCE_DIR "/data/quorvale.svg");
  ASSERT_FALSE(drawing.empty());
  EXPECT_EQ(ReadFileBytes(theme / "scalable/apps/quorvale.svg"), drawing);
}

TEST(InstalledIcons, TheProgramNeedsNoSvgLibrary) {
  int code = -1;
  const std::string needed = e2e::Output({"readelf", "-d", e2e::Binary()}, &code);
  ASSERT_EQ(code, 0);
  EXPECT_NE(needed.find("[libQt6Widgets.so"), std::string::npos) << needed;
  EXPECT_EQ(needed.find("Svg"), std::string::npos) << needed;
}

}  // namespace
