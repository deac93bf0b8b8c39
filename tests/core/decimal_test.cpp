#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "../support/reference_decimals.h"
#include "board/decimal.h"
#include "board/outlines.h"

// Our own decimals against the standard library's locale-free conversions, which read
// to the nearest double and write the exact value rounded, as the sheet's numbers were
// written before the board had its own.
namespace {

using board::ReadDecimal;
using board::WriteThousandths;

std::uint64_t Bits(double value) {
  return std::bit_cast<std::uint64_t>(value);
}

double Reference(const std::string& text) {
  const std::optional<double> value = ReferenceDecimal(text);
  EXPECT_TRUE(value.has_value()) << text;
  return value.value_or(0);
}

// The same double, to the bit (the sign of zero too), as the reference gives.
void ExpectAsReference(const std::string& text) {
  const auto read = ReadDecimal(text);
  ASSERT_TRUE(read.has_value()) << text;
  EXPECT_EQ(Bits(*read), Bits(Reference(text))) << text;
}

TEST(ReadDecimal, GivesTheNearestDouble) {
  for (const char* text : {"0",
                           "-0",
                           "+7",
                           "22.5",
                           "36.51",
                           "0.1",
                           "0.3",
                           "1.",
                           ".5",
                           "-.5",
                           "2500",
                           "0.0025",
                           "00012.50",
                           "1e3",
                           "1E-3",
                           "2.5e+2",
                           "-4.2e-7",
                           "123456789012345",
                           "0.123456789012345",
                           "999999999999999e7",
                           "1e22",
                           "1e-22",
                           "0.000000000000000000001",
                           "0e999",
                           "-0.0e-999",
                           "100000000000000000000000e-10"})
    ExpectAsReference(text);
}

// Every number of every outline the build took from the drawing.
TEST(ReadDecimal, ReadsEachNumberOfTheDrawingExactly) {
  int numbers = 0;
  for (const auto& piece : board::kPieceOutlines)
    for (const std::string data : {piece.edge, piece.fill}) {
      std::string number;
      for (const char c : data + " ") {
        if ((c >= '0' && c <= '9') || c == '.' || (c == '-' && number.empty())) {
          number += c;
          continue;
        }
        if (!number.empty()) ExpectAsReference(number), ++numbers;
        number.assign(c == '-' ? 1 : 0, '-');
      }
    }
  EXPECT_GT(numbers, 100);
}

// Decimals of up to 15 digits with the point anywhere and exponents within range,
// drawn from a fixed seed.
TEST(ReadDecimal, ReadsDrawnDecimalsExactly) {
  std::mt19937_64 random(20270102);
  for (int i = 0; i < 20000; ++i) {
    const auto length = static_cast<int>(random() % 15) + 1;
    std::string digits;
    for (int k = 0; k < length; ++k) digits += static_cast<char>('0' + random() % 10);
    const auto point = static_cast<std::size_t>(random() % (digits.size() + 1));
    std::string text;
    if (random() % 2) text += '-';
    text.append(digits, 0, point).append(".").append(digits, point);
    if (random() % 3 == 0)
      text.append("e").append(std::to_string(static_cast<int>(random() % 15) - 7));
    ExpectAsReference(text);
  }
}

TEST(ReadDecimal, RefusesWhatIsNoNumberOrNoneItReadsExactly) {
  for (const char* text : {"",
                           "-",
                           "+",
                           ".",
                           "-.",
                           "e5",
                           "1e",
                           "1e+",
                           "1.2.3",
                           "--1",
                           "+-1",
                           "1-",
                           "1,5",
                           " 1",
                           "1 ",
                           "0x10",
                           "nan",
                           "inf",
                           "-inf",
                           "infinity",
                           "1e999",
                           "-1e999",
                           "1e-999",
                           "1e23",
                           "1234567890123456",
                           "0.1234567890123456",
                           "\xef\xbc\x91"})
    EXPECT_FALSE(ReadDecimal(text).has_value()) << text;
}

TEST(WriteThousandths, WritesWhatPrintfWroteInTheCLocale) {
  std::vector<double> values = {0,       -0.0,   60,        64.8,         12.0 / 0.72,
                                200,     391,    50.5,      21693,        0.0625,
                                -0.0625, 0.0005, -0.0004,   -0.0006,      539460.57250000001,
                                0.1234,  1e12,   -123.4565, 9007199254.5, 2.0005};
  // The measures a sheet has, to the most rounds the program writes: rows of 432 and 20
  // between, in units and in millimetres of 0.15.
  for (double rows : {1.0, 2.0, 3.0, 320.0, 12345.0, 1431655765.0}) {
    const double height = rows * 432 + (rows - 1) * 20;
    values.push_back(height);
    values.push_back(height * 0.15);
  }
  // Values at halves of a thousandth and either side of them.
  std::mt19937_64 random(20270102);
  for (int i = 0; i < 20000; ++i) {
    const double half = (static_cast<double>(random() % 2000000000) + 0.5) / 1000;
    for (const double value : {half, std::nextafter(half, 0.0), std::nextafter(half, 1e12)}) {
      values.push_back(value);
      values.push_back(-value);
    }
  }
  for (const double value : values)
    ASSERT_EQ(WriteThousandths(value), ReferenceThousandths(value)) << std::hexfloat << value;
}

}  // namespace
