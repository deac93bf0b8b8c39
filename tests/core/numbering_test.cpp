#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "../support/scripted_draws.h"
#include "position/numbering.h"

namespace {

using Generate::ArrangementOfNumber;
using Generate::PositionNumber;

// The 960 arrangements built straight from the rules: bishops on opposite colours,
// king between the rooks.
std::set<std::string> AllChess960Arrangements() {
  std::set<std::string> all;
  std::string pieces = "BBKNNQRR";
  do {
    const auto b1 = pieces.find('B'), b2 = pieces.rfind('B');
    const auto r1 = pieces.find('R'), r2 = pieces.rfind('R'), k = pieces.find('K');
    if ((b1 + b2) % 2 == 1 && r1 < k && k < r2) all.insert(pieces);
  } while (std::next_permutation(pieces.begin(), pieces.end()));
  return all;
}

TEST(PositionNumber, IsABijectionOfTheChess960ArrangementsOntoZeroTo959) {
  const std::set<std::string> all = AllChess960Arrangements();
  ASSERT_EQ(all.size(), 960u);
  std::set<int> numbers;
  for (const std::string& arrangement : all) {
    const int n = PositionNumber(arrangement);
    ASSERT_GE(n, 0) << arrangement;
    ASSERT_LT(n, 960) << arrangement;
    numbers.insert(n);
    EXPECT_EQ(ArrangementOfNumber(n), arrangement) << n;
  }
  EXPECT_EQ(numbers.size(), 960u);
  for (int n = 0; n < 960; ++n) EXPECT_EQ(ArrangementOfNumber(n).value().Number(), n) << n;
}

struct Known {
  int number;
  const char* arrangement;
};

class KnownNumbers : public testing::TestWithParam<Known> {};

TEST_P(KnownNumbers, BothWays) {
  EXPECT_EQ(PositionNumber(GetParam().arrangement), GetParam().number);
  EXPECT_EQ(ArrangementOfNumber(GetParam().number), GetParam().arrangement);
}

// 518 is ordinary chess; 0 and 959 are the first and last; the others check each term
// of 96 KRN + 16 Q + 4 DB + LB on its own.
INSTANTIATE_TEST_SUITE_P(
    Numbering, KnownNumbers,
    testing::Values(Known{518, "RNBQKBNR"}, Known{0, "BBQNNRKR"}, Known{959, "RKRNNQBB"},
                    Known{1, "BQNBNRKR"},    // LB 1: light bishop on d
                    Known{4, "QBBNNRKR"},    // DB 1: dark bishop on c
                    Known{16, "BBNQNRKR"},   // Q 1
                    Known{96, "BBQNRNKR"},   // KRN 1: knights on the 1st and 3rd free file
                    Known{480, "BBQRNKNR"},  // KRN 5: (2, 4) is the sixth pair
                    Known{534, "RNBKQBNR"}));

TEST(PositionNumber, RefusesWhatIsNoChess960Arrangement) {
  for (const char* wrong :
       {"", "RNBQKBN", "RNBQKBNRR", "RNBQKNBR" /* bishops on one colour */,
        "NRBQRBNK" /* king outside the rooks */, "RNBQQBNR", "RNBKKBNR", "RNBQKBNN", "rnbqkbnr"})
    EXPECT_EQ(PositionNumber(wrong), -1) << wrong;
}

// The arrangement the menu numbers is the one the generator put into BackRank, knights
// in either code order alike.
TEST(CurrentArrangement, ReadsTheBackRankOfTheLastDraw) {
  PositionFromDraws({1, 2, 2, 1, 2});
  EXPECT_EQ(Generate::CurrentArrangement(), "RNBQKBNR");
  PositionFromDraws({1, 2, 2, 3, 1});  // the same arrangement, knight codes swapped
  EXPECT_EQ(Generate::CurrentArrangement(), "RNBQKBNR");
  PositionFromDraws({0, 0, 0, 0, 0});
  EXPECT_EQ(Generate::CurrentArrangement(), "BBQNNRKR");
  PositionFromDraws({2, 0, 4, 0, 3});
  EXPECT_EQ(Generate::CurrentArrangement(), "NBRKBRQN");
}

TEST(CurrentArrangement, EveryDrawHasANumberAndEveryNumberIsDrawnTwice) {
  std::vector<int> times(960);
  ForEachDrawSequence([&](const std::vector<std::int32_t>&) {
    const int n = Generate::CurrentNumber();
    ASSERT_GE(n, 0);
    // Read off the piece files, it must be the number of the arrangement they spell.
    ASSERT_EQ(n, Generate::CurrentArrangement().value().Number());
    ++times[static_cast<std::size_t>(n)];
  });
  EXPECT_TRUE(std::all_of(times.begin(), times.end(), [](int t) { return t == 2; }));
}

}  // namespace
