#include "board/decimal.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <string_view>

namespace board {
namespace {

constexpr int kMostDigits = 15;  // below 2^53: the digits are an exact double
constexpr int kMostPower = 22;   // 10^22 is the largest power of ten a double holds exactly

constexpr std::array<double, kMostPower + 1> kPowersOfTen = {
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

std::optional<double> ReadDecimal(std::string_view text) {
  std::size_t pos = 0;
  const bool negative = pos < text.size() && text[pos] == '-';
  if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) ++pos;

  // The significant digits, without the zeros that lead them; those that trail are
  // counted apart, so that "2500" and "0.0025" are the digits 25 and a power of ten.
  std::uint64_t digits = 0;
  int significant = 0;
  long trailing_zeros = 0;
  long power = 0;  // of ten, by which the digits read so far are to be multiplied
  bool any_digit = false, point = false;
  for (; pos < text.size(); ++pos) {
    const char c = text[pos];
    if (c == '.' && !point) {
      point = true;
      continue;
    }
    if (!IsDigit(c)) break;
    any_digit = true;
    if (point) --power;
    if (c == '0') {
      if (significant > 0) ++trailing_zeros;
      continue;
    }
    // A digit other than zero takes in the zeros before it.
    for (; trailing_zeros > 0; --trailing_zeros) {
      if (++significant > kMostDigits) return std::nullopt;
      digits *= 10;
    }
    if (++significant > kMostDigits) return std::nullopt;
    digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
  }
  if (!any_digit) return std::nullopt;
  power += trailing_zeros;

  if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
    ++pos;
    const bool negative_exponent = pos < text.size() && text[pos] == '-';
    if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) ++pos;
    if (pos == text.size() || !IsDigit(text[pos])) return std::nullopt;
    long exponent = 0;
    for (; pos < text.size() && IsDigit(text[pos]); ++pos)
      // Held below any range it could matter in, so that no length of digits overflows.
      if (exponent < 100000) exponent = exponent * 10 + (text[pos] - '0');
    power += negative_exponent ? -exponent : exponent;
  }
  if (pos != text.size()) return std::nullopt;

  double value = static_cast<double>(digits);
  if (digits != 0) {
    if (power > kMostPower || power < -kMostPower) return std::nullopt;
    const double scale = kPowersOfTen[static_cast<std::size_t>(power < 0 ? -power : power)];
    value = power < 0 ? value / scale : value * scale;
  }
  return negative ? -value : value;
}

std::string WriteThousandths(double value) {
  const double scaled = value * 1000;
  long long thousandths = std::llrint(scaled);
  // The product was rounded: where it fell on a half, the part it lost (exact, by
  // fma) says to which side the value itself lies; none at all is a true tie.
  if (scaled - std::floor(scaled) == 0.5) {
    const double lost = std::fma(value, 1000, -scaled);
    if (lost > 0) thousandths = std::llrint(std::ceil(scaled));
    if (lost < 0) thousandths = std::llrint(std::floor(scaled));
  }
  const unsigned long long magnitude = thousandths < 0
                                           ? 0ULL - static_cast<unsigned long long>(thousandths)
                                           : static_cast<unsigned long long>(thousandths);
  std::string number;
  if (std::signbit(value))
    number += '-';  // -0.0001 to three decimals is "-0.000", as the sheet always wrote
  number += std::to_string(magnitude / 1000);
  if (const unsigned long long fraction = magnitude % 1000; fraction != 0) {
    const char digits[] = {'.', static_cast<char>('0' + fraction / 100),
                           static_cast<char>('0' + fraction / 10 % 10),
                           static_cast<char>('0' + fraction % 10)};
    const std::string_view written(digits, sizeof digits);
    number += written.substr(0, written.find_last_not_of('0') + 1);
  }
  return number;
}

}  // namespace board
