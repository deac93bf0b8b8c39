/*
 * Converts between Unicode and Windows-1252 one character at a time. The two functions that take
 * UTF-8 walk it with Next, which decodes a character and advances the index, and ask ByteOf for
 * its byte, ending at the first character that has none. One table serves both directions: ByteOf
 * searches it, UnicodeOfWinAnsi indexes it.
 */
#include "board/win_ansi.h"

#include <array>
#include <utility>

namespace board {
namespace {

// The characters of bytes 0x80 to 0x9F, where Windows-1252 parts from Latin-1; 0 where
// the byte stands for nothing.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

std::optional<unsigned char> ByteOf(char32_t code) {
  // Codes 0x80 to 0x9F fall through to the search and find no entry, so C1 controls have no byte;
  // U+20AC matches entry 0 and gives 0x80.
  if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) return static_cast<unsigned char>(code);
  for (std::size_t i = 0; i < kHighControls.size(); ++i)
    if (kHighControls[i] != 0 && kHighControls[i] == code)
      return static_cast<unsigned char>(0x80 + i);
  return std::nullopt;
}

// The character at `at` of text the options have checked as UTF-8; moves past it.
char32_t Next(std::string_view text, std::size_t& at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char first = byte(at);
  // E2 82 AC: 0xE2 sets more to 2 and leaves the bits 0x2, and the two following bytes extend that
  // to 0x82, then 0x20AC.
  int more = first < 0x80 ? 0 : first < 0xE0 ? 1 : first < 0xF0 ? 2 : 3;
  char32_t code = more == 0 ? first : first & (0x3F >> more);
  ++at;
  for (; more > 0 && at < text.size(); --more) code = (code << 6) | (byte(at++) & 0x3F);
  return code;
}

}  // namespace

std::optional<std::string> WinAnsiOfUtf8(std::string_view utf8) {
  std::string bytes;
  for (std::size_t at = 0; at < utf8.size();) {
    const auto byte = ByteOf(Next(utf8, at));
    if (!byte) return std::nullopt;
    bytes += static_cast<char>(*byte);
  }
  return bytes;
}

char32_t UnicodeOfWinAnsi(unsigned char byte) {
  if (byte < 0x80 || byte >= 0xA0) return byte;
  const char16_t code = kHighControls[byte - 0x80u];
  return code == 0 ? 0xFFFD : code;
}

std::optional<char32_t> FirstCharacterOutsideWinAnsi(std::string_view utf8) {
  for (std::size_t at = 0; at < utf8.size();) {
    const char32_t code = Next(utf8, at);
    if (!ByteOf(code)) return code;
  }
  return std::nullopt;
}

}  // namespace board
