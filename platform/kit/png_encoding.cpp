#include "platform/kit/png_encoding.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace platform {
namespace {

// The CRC of PNG's chunks: CRC-32 with the reflected polynomial 0xEDB88320.
std::array<std::uint32_t, 256> CrcTable() {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}

std::uint32_t Crc32(const std::string& bytes, std::size_t from) {
  static const std::array<std::uint32_t, 256> table = CrcTable();
  std::uint32_t c = 0xFFFFFFFFu;
  for (std::size_t i = from; i < bytes.size(); ++i)
    c = table[(c ^ static_cast<std::uint8_t>(bytes[i])) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

void PutBigEndian32(std::string& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xFF);
}

void PutLittleEndian16(std::string& out, std::uint32_t value) {
  out += static_cast<char>(value & 0xFF);
  out += static_cast<char>((value >> 8) & 0xFF);
}

// A chunk: its length, its type, its data and the CRC of type and data.
void PutChunk(std::string& png, const char (&type)[5], const std::string& data) {
  PutBigEndian32(png, static_cast<std::uint32_t>(data.size()));
  const std::size_t crc_from = png.size();
  png.append(type, 4);
  png += data;
  PutBigEndian32(png, Crc32(png, crc_from));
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

// Zlib's check of the data. The sums are reduced only every 5552 bytes, the most after
// which b cannot yet overflow 32 bits, as zlib itself does.
std::uint32_t Adler32(const std::string& data) {
  constexpr std::uint32_t kModulus = 65521;
  constexpr std::size_t kMostBeforeReducing = 5552;
  std::uint32_t a = 1, b = 0;
  for (std::size_t at = 0; at < data.size(); at += kMostBeforeReducing) {
    const std::size_t end =
        data.size() - at < kMostBeforeReducing ? data.size() : at + kMostBeforeReducing;
    for (std::size_t i = at; i < end; ++i) {
      a += static_cast<std::uint8_t>(data[i]);
      b += a;
    }
    a %= kModulus;
    b %= kModulus;
  }
  return (b << 16) | a;
}

// A zlib stream of stored deflate blocks: the header (deflate, 32 KB window, no
// dictionary, a check that makes it a multiple of 31), blocks of at most 65535 bytes,
// the last one marked, then the Adler-32 of the data.
std::string StoredZlib(const std::string& data) {
  std::string out = "\x78\x01";
  constexpr std::size_t kMostInABlock = 65535;
  std::size_t at = 0;
  do {
    const std::size_t size = data.size() - at < kMostInABlock ? data.size() - at : kMostInABlock;
    const bool last = at + size == data.size();
    out += static_cast<char>(last ? 1 : 0);
    PutLittleEndian16(out, static_cast<std::uint32_t>(size));
    PutLittleEndian16(out, static_cast<std::uint32_t>(~size & 0xFFFF));
    out.append(data, at, size);
    at += size;
  } while (at < data.size());
  PutBigEndian32(out, Adler32(data));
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
  PutChunk(png, "IDAT", StoredZlib(FilteredRows(picture)));
  PutChunk(png, "IEND", "");
  return png;
}

}  // namespace platform
