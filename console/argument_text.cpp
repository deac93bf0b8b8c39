#include "console/argument_text.h"

#include <cstddef>
#include <cstdint>
#include <optional>

#include "platform/os/unicode.h"

namespace positions {
namespace {

constexpr char kHexDigits[] = "0123456789abcdef";

void AppendHex(std::string& out, std::uint32_t value, int digits) {
  for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4)
    out += kHexDigits[(value >> shift) & 0xF];
}

// The generalised UTF-8 of a surrogate, ED A0..BF 80..BF, as systems that carry
// UTF-16 names in bytes write one (WTF-8).
bool SurrogateAt(std::string_view word, std::size_t at, bool& high) {
  if (at + 3 > word.size()) return false;
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(word[at + k]); };
  if (byte(0) != 0xED || byte(1) < 0xA0 || byte(1) > 0xBF || (byte(2) & 0xC0) != 0x80) return false;
  high = byte(1) < 0xB0;
  return true;
}

}  // namespace

const char* const kUnpairedSurrogate = "an unpaired surrogate";

bool IsControlCharacter(char32_t code) {
  return code < 0x20 || (code >= 0x7F && code <= 0x9F) || code == 0x061C || code == 0x200E ||
         code == 0x200F || (code >= 0x202A && code <= 0x202E) ||
         (code >= 0x2066 && code <= 0x2069) || code == 0x2028 || code == 0x2029;
}

const char* WhyNoUnicodeText(std::string_view word) {
  for (std::size_t at = 0; at < word.size();) {
    const std::size_t start = at;
    if (platform::NextCharacter(word, at)) continue;
    // A surrogate alone is what Windows refuses in its UTF-16 too; a pair of them in
    // this form (CESU-8) is a character, only not written as UTF-8 writes it.
    bool high = false;
    if (!SurrogateAt(word, start, high)) return "a byte that is no UTF-8";
    bool next_high = false;
    if (high && SurrogateAt(word, start + 3, next_high) && !next_high)
      return "a byte that is no UTF-8";
    return kUnpairedSurrogate;
  }
  return nullptr;
}

std::string NoUnicodeTextLine(int position, const char* why) {
  return "argument " + std::to_string(position) + " is no Unicode text: it holds " + why;
}

std::string Quoted(std::string_view word) {
  std::string quoted = "'";
  for (std::size_t at = 0; at < word.size();) {
    const std::size_t start = at;
    const std::optional<char32_t> code = platform::NextCharacter(word, at);
    if (!code) {
      quoted += "\\x";
      AppendHex(quoted, static_cast<unsigned char>(word[start]), 2);
    } else if (!IsControlCharacter(*code)) {
      quoted.append(word.substr(start, at - start));
    } else if (*code == '\t') {
      quoted += "\\t";
    } else if (*code == '\n') {
      quoted += "\\n";
    } else if (*code == '\r') {
      quoted += "\\r";
    } else if (*code < 0x80) {
      quoted += "\\x";
      AppendHex(quoted, *code, 2);
    } else {
      quoted += "\\u";
      AppendHex(quoted, *code, 4);
    }
  }
  return quoted + "'";
}

}  // namespace positions
