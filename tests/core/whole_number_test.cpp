#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "position/whole_number.h"

namespace {

using Generate::WholeNumber;

constexpr std::uint64_t kLargest = UINT64_MAX;

// ASCII digits only, up to the bound and not one above it, whatever the bound: the
// largest of the type too, where a number one above it would wrap round to a small one.
TEST(WholeNumber, TakesDigitsUpToTheBoundAndNothingElse) {
  struct Case {
    const char* text;
    std::uint64_t max;
    std::optional<std::uint64_t> read;
  } cases[] = {
      {"0", 0, 0},
      {"1", 0, std::nullopt},
      {"959", 959, 959},
      {"0959", 959, 959},
      {"960", 959, std::nullopt},
      {"00000000000000000000000000000007", 959, 7},
      {"4294967295", 0xFFFFFFFFu, 0xFFFFFFFFu},
      {"4294967296", 0xFFFFFFFFu, std::nullopt},
      {"18446744073709551615", kLargest, kLargest},
      {"18446744073709551616", kLargest, std::nullopt},  // 2^64, which wraps to 0
      {"18446744073709551620", kLargest, std::nullopt},  // wraps to 4
      {"184467440737095516150", kLargest, std::nullopt},
      {"99999999999999999999999999", kLargest, std::nullopt},
      {"18446744073709551609", kLargest - 6, kLargest - 6},
      {"18446744073709551610", kLargest - 6, std::nullopt},
      {"", kLargest, std::nullopt},
      {" 5", kLargest, std::nullopt},
      {"5 ", kLargest, std::nullopt},
      {"+5", kLargest, std::nullopt},
      {"-0", kLargest, std::nullopt},
      {"5e2", kLargest, std::nullopt},
      {"\xEF\xBC\x95", kLargest, std::nullopt},  // fullwidth 5
      {"\xD9\xA5", kLargest, std::nullopt},      // Arabic-Indic 5
  };
  for (const Case& c : cases)
    EXPECT_EQ(WholeNumber(c.text, c.max), c.read) << '"' << c.text << "\" up to " << c.max;
}

}  // namespace
