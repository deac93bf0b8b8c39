/*
 * Converts between UTF-16 and UTF-8 by bit arithmetic, and steps through UTF-8 one character at a
 * time. Both readers of UTF-8 share one decoder, so they agree on which bytes are invalid. It
 * reports failure as code 0, which is also what a genuine NUL byte decodes to, so each caller
 * looks at the byte itself to tell the two apart. Bad UTF-16 fails the whole conversion, while bad
 * UTF-8 costs one byte and reading goes on.
 */
#include "platform/os/unicode.h"

#include <cstddef>
#include <cstdint>

namespace platform {
namespace {

// Relies on its callers for a code that is no surrogate and at most U+10FFFF. U+20AC takes the
// three-byte branch and becomes E2 82 AC.
void AppendUtf8(std::string& out, std::uint32_t code) {
  const auto byte = [&out](std::uint32_t value) { out += static_cast<char>(value); };
  if (code < 0x80) {
    byte(code);
  } else if (code < 0x800) {
    byte(0xC0 | (code >> 6));
    byte(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    byte(0xE0 | (code >> 12));
    byte(0x80 | ((code >> 6) & 0x3F));
    byte(0x80 | (code & 0x3F));
  } else {
    byte(0xF0 | (code >> 18));
    byte(0x80 | ((code >> 12) & 0x3F));
    byte(0x80 | ((code >> 6) & 0x3F));
    byte(0x80 | (code & 0x3F));
  }
}

bool IsHighSurrogate(char16_t unit) {
  return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(char16_t unit) {
  return unit >= 0xDC00 && unit <= 0xDFFF;
}

// The code of the UTF-8 sequence at `at`, and its length; 0 for a byte that begins
// no valid sequence.
std::uint32_t DecodeUtf8(std::string_view text, std::size_t at, std::size_t& length) {
  const auto unit = [&](std::size_t k) { return static_cast<unsigned char>(text[at + k]); };
  const unsigned char lead = unit(0);
  std::uint32_t code;
  std::uint32_t least;  // the smallest code of this length: below it, overlong
  if (lead < 0x80) {
    length = 1;
    return lead;
  } else if (lead >= 0xC2 && lead <= 0xDF) {
    // Leads C0 and C1 are left out above: they could only begin overlong forms of codes below
    // 0x80.
    length = 2, code = lead & 0x1Fu, least = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, code = lead & 0x0Fu, least = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, code = lead & 0x07u, least = 0x10000;
  } else {
    return 0;
  }
  // Must come before the loop, which would otherwise read past the end of a cut-off sequence.
  if (at + length > text.size()) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    if ((unit(k) & 0xC0) != 0x80) return 0;
    code = (code << 6) | (unit(k) & 0x3Fu);
  }
  // E0 80 80 decodes to 0, below its least 0x800; ED A0 80 gives the surrogate 0xD800.
  if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return code;
}

}  // namespace

std::optional<std::string> Utf8FromUtf16(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t unit = text[i];
    if (IsHighSurrogate(unit)) {
      if (i + 1 == text.size() || !IsLowSurrogate(text[i + 1])) return std::nullopt;
      const char16_t low = text[++i];
      // Each half carries ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
      AppendUtf8(out, 0x10000 + ((std::uint32_t{unit} - 0xD800) << 10) + (low - 0xDC00u));
    } else if (IsLowSurrogate(unit)) {
      return std::nullopt;
    } else {
      AppendUtf8(out, unit);
    }
  }
  return out;
}

std::u16string Utf16FromUtf8(std::string_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    std::size_t length = 1;
    const std::uint32_t code = DecodeUtf8(text, i, length);
    if (code == 0 && text[i] != '\0') {
      out += u'\uFFFD';
      // Not `length`, which a failed decode may have left at 2 to 4: the bytes after a bad lead
      // are tried afresh.
      ++i;
      continue;
    }
    if (code >= 0x10000) {
      out += static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10));
      out += static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF));
    } else {
      out += static_cast<char16_t>(code);
    }
    i += length;
  }
  return out;
}

// `at` must be below the text's size, since the byte there is read without a test.
std::optional<char32_t> NextCharacter(std::string_view text, std::size_t& at) {
  std::size_t length = 1;
  const std::uint32_t code = DecodeUtf8(text, at, length);
  if (code == 0 && text[at] != '\0') {
    ++at;
    return std::nullopt;
  }
  at += length;
  return static_cast<char32_t>(code);
}

}  // namespace platform
