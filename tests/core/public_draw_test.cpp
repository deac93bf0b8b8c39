#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

#include "position/arrangement.h"
#include "position/public_draw.h"
#include "position/sha256.h"

namespace {

using Generate::NumberOfDrawValue;

// Every number has the same count of accepted values, so each is drawn with the same
// chance exactly; what is left over above the last whole 960 is rejected, not folded
// onto the low numbers as a plain % 960 of 65536 values would.
TEST(PublicDraw, EveryNumberHasSixtyEightValuesAndTheTopTwoHundredFiftySixAreRejected) {
  std::array<int, Generate::kArrangementCount> values_of{};
  int rejected = 0;
  for (std::uint32_t value = 0; value < Generate::kDrawValues; ++value) {
    const std::optional<int> number = NumberOfDrawValue(value);
    if (!number) {
      EXPECT_GE(value, 65280u);
      ++rejected;
      continue;
    }
    ASSERT_GE(*number, 0);
    ASSERT_LT(*number, Generate::kArrangementCount);
    ++values_of[static_cast<std::size_t>(*number)];
  }
  EXPECT_EQ(rejected, 256);
  for (int n = 0; n < Generate::kArrangementCount; ++n)
    EXPECT_EQ(values_of[static_cast<std::size_t>(n)], 68) << "number " << n;
  EXPECT_EQ(NumberOfDrawValue(65279), 959);
  EXPECT_EQ(NumberOfDrawValue(959), 959);
  EXPECT_EQ(NumberOfDrawValue(960), 0);
}

// The bytes the README's recipe hands to sha256sum: its printf '%s\n%s\n%s\n'.
TEST(PublicDraw, HashesTheStatementsHashTheRevealAndTheCounterAsThreeLines) {
  EXPECT_EQ(Generate::DrawInput("ab12", "drand 5000000: 9f3c", 0),
            "ab12\ndrand 5000000: 9f3c\n0\n");
  EXPECT_EQ(Generate::DrawInput("ab12", "x", 1234567890123), "ab12\nx\n1234567890123\n");
}

// Found with sha256sum over reveals "reveal 1", "reveal 2", ... of the statement
// "Quorvale test statement\n": the first two whose candidate 0 is rejected.
struct Worked {
  const char* reveal;
  std::array<std::uint32_t, 4> values;  // candidates 0 to 3, as sha256sum's first four digits
};

const Worked kWorked[] = {
    {"reveal 25", {0xff7e, 0xc7e4, 0xb5f4, 0x3d57}},
    {"reveal 261", {0xffbd, 0x0819, 0x26cb, 0x1a97}},
};

constexpr const char* kStatement = "Quorvale test statement\n";

TEST(PublicDraw, ValuesAreTheDigestsFirstFourHexDigitsAndEachCandidateUsesACounter) {
  const std::string statement = Generate::Sha256Hex(kStatement);
  ASSERT_EQ(statement, "7a22a9c55033b814b2b5bb13ad792935d8dcdb54e52cf55d00aca391e8ec2e04");
  for (const Worked& worked : kWorked) {
    Generate::PublicDraw draw(statement, worked.reveal);
    for (std::size_t k = 0; k < worked.values.size(); ++k) {
      EXPECT_EQ(draw.Counter(), k);
      EXPECT_EQ(draw.NextValue(), worked.values[k]) << worked.reveal << ", candidate " << k;
    }
    EXPECT_EQ(NumberOfDrawValue(worked.values[0]), std::nullopt) << worked.reveal;
  }
}

}  // namespace
