#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

// The standard library's own conversions as the reference for board's decimals: they
// take no locale, so the suites hold the board to them under any language, and they
// round correctly, reading to the nearest double and writing the exact value rounded
// to three places, as the sheet wrote its numbers before the board had its own.

// The whole text as a double, or nothing; from_chars takes no leading '+', which the
// drawing's numbers may have.
inline std::optional<double> ReferenceDecimal(std::string_view text) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// `value` to three places, its trailing zeros and a bare point taken off.
inline std::string ReferenceThousandths(double value) {
  char text[64];
  const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 3);
  std::string number(text, written.ptr);
  number.erase(number.find_last_not_of('0') + 1);
  if (number.back() == '.') number.pop_back();
  return number;
}
