#include "platform/kit/png_encoding.h"

#include <cstddef>
#include <cstdint>
#include <new>
#include <string>

#include <zlib.h>

namespace platform {
namespace {

void PutBigEndian32(std::string& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xFF);
}

// A chunk: its length, its type, its data and the CRC of type and data.
void PutChunk(std::string& png, const char (&type)[5], const std::string& data) {
  PutBigEndian32(png, static_cast<std::uint32_t>(data.size()));
  const std::size_t crc_from = png.size();
  png.append(type, 4);
  png += data;
  const auto* typed = reinterpret_cast<const Bytef*>(png.data() + crc_from);
  PutBigEndian32(png, static_cast<std::uint32_t>(crc32(crc32(0, nullptr, 0), typed,
                                                       static_cast<uInt>(png.size() - crc_from))));
}

// The rows as PNG filters them, each behind its filter type: 0, none.
std::string FilteredRows(const pixels::Picture& picture) {
  const std::size_t row = static_cast<std::size_t>(picture.width) * 3;
  std::string rows;
  rows.reserve((row + 1) * static_cast<std::size_t>(picture.height));
  for (int y = 0; y < picture.height; ++y) {
    rows += '\0';
    const std::uint8_t* start = picture.rgb.data() + row * static_cast<std::size_t>(y);
    rows.append(reinterpret_cast<const char*>(start), row);
  }
  return rows;
}

// The filtered rows as one zlib stream. The level is fixed, not zlib's default, so that
// both builds, over the same zlib, write the same bytes. At 9 a board at 144 dpi is a
// fifth smaller than at 6 (22 KB, not 28) for some 20 ms more once a copy, which no one
// who chose a menu item notices (bench: BM_BoardPicturePng).
std::string Compressed(const std::string& data) {
  constexpr int kLevel = 9;
  uLongf size = compressBound(static_cast<uLong>(data.size()));
  std::string out(size, '\0');
  const int result = compress2(reinterpret_cast<Bytef*>(out.data()), &size,
                               reinterpret_cast<const Bytef*>(data.data()),
                               static_cast<uLong>(data.size()), kLevel);
  // With compressBound's room, running out of memory is the one way it can fail.
  if (result != Z_OK) throw std::bad_alloc();
  out.resize(size);
  return out;
}

}  // namespace

std::string EncodePng(const pixels::Picture& picture) {
  std::string png = "\x89PNG\r\n\x1a\n";
  std::string header;
  PutBigEndian32(header, static_cast<std::uint32_t>(picture.width));
  PutBigEndian32(header, static_cast<std::uint32_t>(picture.height));
  header += std::string("\x08\x02\x00\x00\x00", 5);  // 8 bits, RGB, deflate, filters, no interlace
  PutChunk(png, "IHDR", header);
  std::string resolution;
  PutBigEndian32(resolution, static_cast<std::uint32_t>(DotsPerMetre(picture.dots_per_inch)));
  PutBigEndian32(resolution, static_cast<std::uint32_t>(DotsPerMetre(picture.dots_per_inch)));
  resolution += '\x01';  // the unit is the metre
  PutChunk(png, "pHYs", resolution);
  PutChunk(png, "IDAT", Compressed(FilteredRows(picture)));
  PutChunk(png, "IEND", "");
  return png;
}

}  // namespace platform
