#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Generate {

// A number as a person or a script gives one: ASCII digits only, leading zeros allowed,
// no sign, blank or exponent; nothing when the text is anything else or the number is
// above `max`. The bound is checked digit by digit before each digit is taken in, so
// no length of text overflows, whatever the bound, up to the type's largest.
inline std::optional<std::uint64_t> WholeNumber(std::string_view text, std::uint64_t max) {
  if (text.empty()) return std::nullopt;
  std::uint64_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    const auto digit = static_cast<std::uint64_t>(c - '0');
    if (digit > max || value > (max - digit) / 10) return std::nullopt;
    value = value * 10 + digit;
  }
  return value;
}

}  // namespace Generate
