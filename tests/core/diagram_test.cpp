/*
 * Checks the ten font-encoded lines that FillDiagram appends for the position held in Generate's
 * shared arrays. Each test first sets that position from a scripted list of draws, then renders
 * it, so the draws must come before the call.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "../support/scripted_draws.h"

namespace {

TEST(FillDiagram, WritesTheDiagramOfTheStandardArrangement) {
  PositionFromDraws({1, 2, 2, 3, 1});
  LineList lines;
  Generate::FillDiagram(lines);
  const LineList expected = {
      "XIIIIIIIIY", "9rsnlwqkvlntr0", "9zppzppzppzpp0", "9-+-+-+-+0",     "9+-+-+-+-0",
      "9-+-+-+-+0", "9+-+-+-+-0",     "9PzPPzPPzPPzP0", "9tRNvLQmKLsNR0", "xiiiiiiiiy",
  };
  EXPECT_EQ(lines, expected);
}

// The list is never cleared: one kept line and two diagrams of ten make 21, and the second diagram
// must repeat the first.
TEST(FillDiagram, AppendsAfterWhatTheListHolds) {
  PositionFromDraws({0, 0, 0, 0, 0});
  LineList lines = {"kept"};
  Generate::FillDiagram(lines);
  Generate::FillDiagram(lines);
  ASSERT_EQ(lines.size(), 21u);
  EXPECT_EQ(lines[0], "kept");
  EXPECT_TRUE(std::equal(lines.begin() + 1, lines.begin() + 11, lines.begin() + 11));
}

// Both scripts put knights on b and g. Draws 3, 1 fill g first and draws 1, 2 fill b first, so
// only the codes 7 and 8 trade places.
TEST(FillDiagram, KnightCodesDoNotShowInTheDiagram) {
  LineList a, b;
  PositionFromDraws({1, 2, 2, 3, 1});
  Generate::FillDiagram(a);
  PositionFromDraws({1, 2, 2, 1, 2});
  Generate::FillDiagram(b);
  EXPECT_EQ(a, b);
}

TEST(FillDiagram, OnlyTheBackRanksChangeAndTheyFollowTheSquareColours) {
  LineList first;
  PositionFromDraws({0, 0, 0, 0, 0});
  Generate::FillDiagram(first);
  ForEachDrawSequence([&](const std::vector<std::int32_t>&) {
    LineList lines;
    Generate::FillDiagram(lines);
    ASSERT_EQ(lines.size(), 10u);
    for (int i : {0, 2, 3, 4, 5, 6, 7, 9}) ASSERT_EQ(lines[i], first[i]);
    const std::string &black = lines[1], &white = lines[8];
    // Eight pieces, a mask before each of the four on dark squares, and two border characters make
    // 14.
    ASSERT_EQ(black.size(), 14u);
    ASSERT_EQ(white.size(), 14u);
    // The letter v masks a bishop. The bishops stand on opposite colours, so exactly one in each
    // back rank needs it.
    ASSERT_EQ(std::count(black.begin(), black.end(), 'v'), 1);
    ASSERT_EQ(std::count(white.begin(), white.end(), 'v'), 1);
    // a8 is light: Black's piece comes first, unmasked; a1 is dark: White's is masked.
    ASSERT_EQ(black[1], Generate::Letter(Generate::BlackRow, Generate::BackRank[1]));
    ASSERT_EQ(white[1], Generate::Letter(Generate::MaskRow, Generate::BackRank[1]));
    ASSERT_EQ(white[2], Generate::Letter(Generate::WhiteRow, Generate::BackRank[1]));
  });
}

}  // namespace
