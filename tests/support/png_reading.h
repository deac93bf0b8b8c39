#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "temp_dir.h"

// A PNG file read by a decoder that is none of ours: Python's zlib inflates the data
// and checks its Adler-32, and a few lines of Python check every chunk's CRC-32 and
// undo the row filters. What our writer or a toolkit's encoder put in is so checked by
// code that shares nothing with either.
namespace png_reading {

// The pixels as rows from the top, three bytes a pixel; `error` says what the decoder
// refused, and is empty when it read the file.
struct Decoded {
  int width = 0, height = 0;
  long dots_per_metre_x = 0, dots_per_metre_y = 0;  // 0 without pHYs
  int unit = -1;                                    // pHYs's: 1 the metre
  std::vector<std::uint8_t> rgb;
  std::string error;
};

inline constexpr char kDecoder[] = R"(
import struct, sys, zlib
data = open(sys.argv[1], 'rb').read()
out = open(sys.argv[2], 'wb')
def fail(why):
    out.write(('error ' + why + '\n').encode()); sys.exit(0)
if data[:8] != b'\x89PNG\r\n\x1a\n': fail('no PNG signature')
at, chunks = 8, []
while at < len(data):
    if at + 12 > len(data): fail('a chunk cut short')
    length, kind = struct.unpack('>I4s', data[at:at + 8])
    body = data[at + 8:at + 8 + length]
    crc, = struct.unpack('>I', data[at + 8 + length:at + 12 + length])
    if zlib.crc32(kind + body) != crc: fail('bad CRC in ' + kind.decode('latin-1'))
    chunks.append((kind, body))
    at += 12 + length
kinds = [k for k, _ in chunks]
if not kinds or kinds[0] != b'IHDR' or kinds[-1] != b'IEND': fail('IHDR or IEND misplaced')
width, height, depth, colour, method, filters, interlace = struct.unpack('>IIBBBBB', chunks[0][1])
if (depth, colour, method, filters, interlace) != (8, 2, 0, 0, 0): fail('not 8-bit RGB')
dpm_x = dpm_y = 0; unit = -1
for kind, body in chunks:
    if kind == b'pHYs': dpm_x, dpm_y, unit = struct.unpack('>IIB', body)
try: raw = zlib.decompress(b''.join(b for k, b in chunks if k == b'IDAT'))
except zlib.error as e: fail('inflate: ' + str(e))
stride = width * 3
if len(raw) != (stride + 1) * height: fail('%d bytes of rows' % len(raw))
rows, above = [], bytearray(stride)
for y in range(height):
    kind, row = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
    for i in range(stride):
        a = row[i - 3] if i >= 3 else 0
        b = above[i]
        c = above[i - 3] if i >= 3 else 0
        if kind == 1: row[i] = (row[i] + a) & 255
        elif kind == 2: row[i] = (row[i] + b) & 255
        elif kind == 3: row[i] = (row[i] + (a + b) // 2) & 255
        elif kind == 4:
            p = a + b - c; pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
            row[i] = (row[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        elif kind != 0: fail('filter %d' % kind)
    rows.append(bytes(row)); above = row
out.write(('%d %d %d %d %d\n' % (width, height, dpm_x, dpm_y, unit)).encode())
out.write(b''.join(rows))
)";

// Decodes the file's bytes; `error` is set when python3 cannot be run too.
inline Decoded Decode(const std::string& png) {
  TempDir dir;
  WriteFileBytes(dir / "in.png", png);
  WriteFileBytes(dir / "decoder.py", kDecoder);
  const std::string command = "python3 '" + (dir / "decoder.py").string() + "' '" +
                              (dir / "in.png").string() + "' '" + (dir / "out").string() + "'";
  Decoded decoded;
  if (std::system(command.c_str()) != 0) {
    decoded.error = "python3 did not run";
    return decoded;
  }
  const std::string out = ReadFileBytes(dir / "out");
  const std::size_t line_end = out.find('\n');
  std::istringstream first(out.substr(0, line_end));
  std::string word;
  first >> word;
  if (word == "error" || line_end == std::string::npos) {
    decoded.error = line_end == std::string::npos ? "no output" : out.substr(6, line_end - 6);
    return decoded;
  }
  decoded.width = std::stoi(word);
  first >> decoded.height >> decoded.dots_per_metre_x >> decoded.dots_per_metre_y >> decoded.unit;
  decoded.rgb.assign(out.begin() + static_cast<std::ptrdiff_t>(line_end) + 1, out.end());
  return decoded;
}

// What a picture's PNG must decode to: its size, its resolution in pixels per metre
// (pHYs in metres) and its pixels, for the encoders of both builds.
inline void ExpectPicture(const Decoded& decoded, int width, int height, long dots_per_metre,
                          const std::vector<std::uint8_t>& rgb) {
  ASSERT_EQ(decoded.error, "");
  EXPECT_EQ(decoded.width, width);
  EXPECT_EQ(decoded.height, height);
  EXPECT_EQ(decoded.dots_per_metre_x, dots_per_metre);
  EXPECT_EQ(decoded.dots_per_metre_y, dots_per_metre);
  EXPECT_EQ(decoded.unit, 1);
  EXPECT_TRUE(decoded.rgb == rgb);
}

}  // namespace png_reading
