#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <set>

#include "position/random.h"

namespace {

TEST(RandomSource, DrawsFromStateOneMatchHandWorkedValues) {
  // state' = state * 134775813 + 1 mod 2^32, draw = (state' * n) >> 32, worked out
  // separately for the bounds one position asks for.
  Generate::SetRandomState(1);
  std::vector<std::int32_t> draws;
  for (std::int32_t bound : {4, 4, 6, 5, 4}) draws.push_back(Generate::RandomBelow(bound));
  EXPECT_EQ(draws, (std::vector<std::int32_t>{0, 3, 1, 1, 2}));
  EXPECT_EQ(Generate::RandomState(), 2884733762u);
}

TEST(RandomSource, DrawsStayBelowTheBoundAndReachEveryValue) {
  Generate::SetRandomState(12345);
  for (std::int32_t bound : {1, 4, 5, 6}) {
    std::set<std::int32_t> seen;
    for (int i = 0; i < 1000; ++i) {
      const std::int32_t x = Generate::RandomBelow(bound);
      ASSERT_GE(x, 0);
      ASSERT_LT(x, bound);
      seen.insert(x);
    }
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(bound));
  }
}

TEST(RandomSource, SeedFromClockIsTheUtcTimeOfDayInMilliseconds) {
  // Read from the same clock as the seed: time() may run a tick behind it on Linux
  // (it reads the coarse clock), which made this test fail near a second's turn.
  const auto now = [] { return std::chrono::system_clock::now(); };
  const auto before = now();
  Generate::SeedFromClock();
  const std::uint32_t seed = Generate::RandomState();
  const auto after = now();
  ASSERT_LT(seed, 86'400'000u);
  // Whole seconds since midnight UTC, from the C library's calendar functions.
  const auto seconds_of_day = [](std::chrono::system_clock::time_point point) {
    const std::time_t t =
        std::chrono::system_clock::to_time_t(std::chrono::floor<std::chrono::seconds>(point));
    const std::tm utc = *std::gmtime(&t);
    return static_cast<std::uint32_t>((utc.tm_hour * 60 + utc.tm_min) * 60 + utc.tm_sec);
  };
  const std::uint32_t low = seconds_of_day(before), high = seconds_of_day(after);
  if (low <= high) {  // not across midnight
    EXPECT_GE(seed / 1000, low);
    EXPECT_LE(seed / 1000, high);
  }
}

}  // namespace
