// The compiled-in Helvetica widths against a font file that is none of ours: URW's
// Nimbus Sans, the free Helvetica made to its metrics (Debian's fonts-urw-base35),
// read by a few lines of Python from its OpenType tables. Every byte of
// Windows-1252 is measured, so a width typed wrong in any row shows here, not only
// in the rows the hand-picked cases reach.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>

#include "../support/temp_dir.h"
#include "board/helvetica.h"
#include "board/win_ansi.h"

namespace {

// Prints "CODE WIDTH" for every character the font maps, its advance in thousandths
// of the size, from its cmap (format 4) and hmtx tables.
constexpr char kWidths[] = R"(
import struct, sys
d = open(sys.argv[1], 'rb').read()
tables = {}
for i in range(struct.unpack('>H', d[4:6])[0]):
    tag, _, off, _ = struct.unpack('>4sIII', d[12 + 16 * i:28 + 16 * i])
    tables[tag] = off
upem = struct.unpack('>H', d[tables[b'head'] + 18:tables[b'head'] + 20])[0]
metrics = struct.unpack('>H', d[tables[b'hhea'] + 34:tables[b'hhea'] + 36])[0]
advance = [struct.unpack('>H', d[tables[b'hmtx'] + 4 * i:tables[b'hmtx'] + 4 * i + 2])[0]
           for i in range(metrics)]
cmap = tables[b'cmap']
table = None
for i in range(struct.unpack('>H', d[cmap + 2:cmap + 4])[0]):
    platform, _, off = struct.unpack('>HHI', d[cmap + 4 + 8 * i:cmap + 12 + 8 * i])
    if platform in (0, 3) and struct.unpack('>H', d[cmap + off:cmap + off + 2])[0] == 4:
        table = cmap + off
segments = struct.unpack('>H', d[table + 6:table + 8])[0] // 2
def words(at, signed=False):
    return struct.unpack('>%d%s' % (segments, 'h' if signed else 'H'), d[at:at + 2 * segments])
ends = words(table + 14)
starts = words(table + 16 + 2 * segments)
deltas = words(table + 16 + 4 * segments, True)
range_at = table + 16 + 6 * segments
ranges = words(range_at)
out = open(sys.argv[2], 'w')
for s in range(segments):
    for code in range(starts[s], ends[s] + 1):
        if code == 0xFFFF: continue
        if ranges[s] == 0:
            glyph = (code + deltas[s]) & 0xFFFF
        else:
            at = range_at + 2 * s + ranges[s] + 2 * (code - starts[s])
            glyph = struct.unpack('>H', d[at:at + 2])[0]
            if glyph: glyph = (glyph + deltas[s]) & 0xFFFF
        if glyph:
            out.write('%d %d\n' % (code, advance[min(glyph, metrics - 1)] * 1000 // upem))
)";

std::map<char32_t, int> FontWidths(const std::filesystem::path& font) {
  TempDir dir;
  WriteFileBytes(dir / "widths.py", kWidths);
  const std::string command = "python3 '" + (dir / "widths.py").string() + "' '" + font.string() +
                              "' '" + (dir / "widths").string() + "'";
  std::map<char32_t, int> widths;
  if (std::system(command.c_str()) != 0) return widths;
  std::istringstream lines(ReadFileBytes(dir / "widths"));
  unsigned long code = 0;
  int width = 0;
  while (lines >> code >> width) widths[static_cast<char32_t>(code)] = width;
  return widths;
}

TEST(Helvetica, EveryWidthIsThatOfItsMetricTwinNimbusSans) {
  const std::filesystem::path fonts = "/usr/share/fonts/opentype/urw-base35";
  for (const bool bold : {false, true}) {
    const auto font = fonts / (bold ? "NimbusSans-Bold.otf" : "NimbusSans-Regular.otf");
    if (!std::filesystem::exists(font))
      GTEST_SKIP() << font << " is missing (Debian's fonts-urw-base35, which tools/test installs)";
    const auto widths = FontWidths(font);
    ASSERT_GT(widths.size(), 224u) << "python3 did not read " << font;
    for (int byte = 0x20; byte <= 0xFF; ++byte) {
      const char32_t character = board::UnicodeOfWinAnsi(static_cast<unsigned char>(byte));
      const std::string text(1, static_cast<char>(byte));
      // DEL and the five bytes that stand for no character take no room.
      const auto found = widths.find(character);
      const int expected = byte == 0x7F || found == widths.end() ? 0 : found->second;
      EXPECT_EQ(board::HelveticaWidth(text, bold), expected)
          << (bold ? "bold" : "regular") << ", byte 0x" << std::hex << byte;
    }
  }
}

}  // namespace
