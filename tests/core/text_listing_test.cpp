/*
 * Checks the fourteen-line listing that Generate::FillText makes of the current position. The
 * position is shared state, not an argument: scripted draws must set it up before FillText reads
 * it. Two tests use fixed draws, the third runs through the draw sequences and checks form and
 * consistency.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "../support/scripted_draws.h"

namespace {

// Rooks a1/h1, knight code 8 on b1, bishops c1/f1, queen d1, king e1, code 7 on g1.
const std::vector<std::int32_t> kStandardKnight7OnG = {1, 2, 2, 3, 1};
// Only the last two draws differ. Counted from 0, 1 picks b among the free a, b, e, g, h for code
// 7, then 2 picks g among a, e, g, h for code 8.
const std::vector<std::int32_t> kStandardKnight7OnB = {1, 2, 2, 1, 2};

TEST(FillText, WritesTheListingOfTheStandardArrangement) {
  PositionFromDraws(kStandardKnight7OnG);
  // Old content must vanish: appending would leave sixteen lines.
  LineList lines = {"left over", "from before"};
  Generate::FillText(lines);
  const LineList expected = {
      "",
      "  White Ke1  -  Black Ke8",
      "  White Qd1  -  Black Qd8",
      "  White Ra1  -  Black Ra8",
      "  White Rh1  -  Black Rh8",
      "  White Bc1  -  Black Bc8",
      "  White Bf1  -  Black Bf8",
      "  White Ng1  -  Black Ng8",
      "  White Nb1  -  Black Nb8",
      "",
      "  White -----------------",
      "  From a1 to h1: RNBQKBNR",
      "  Black------------------",
      "  From h8 to a8: RNBKQBNR",
  };
  EXPECT_EQ(lines, expected);
}

TEST(FillText, TradingTheKnightCodesTradesOnlyTheKnightLines) {
  LineList seven_on_g, seven_on_b;
  PositionFromDraws(kStandardKnight7OnG);
  Generate::FillText(seven_on_g);
  PositionFromDraws(kStandardKnight7OnB);
  Generate::FillText(seven_on_b);
  std::swap(seven_on_b[7], seven_on_b[8]);
  EXPECT_EQ(seven_on_g, seven_on_b);
}

TEST(FillText, EveryPositionGivesFourteenWellFormedLines) {
  LineList lines;
  ForEachDrawSequence([&](const std::vector<std::int32_t>& draws) {
    Generate::FillText(lines);
    ASSERT_EQ(lines.size(), 14u);
    for (std::size_t i = 0; i < 14; ++i)
      ASSERT_EQ(lines[i].size(), (i == 0 || i == 9) ? 0u : 25u) << "line " << i + 1;
    for (int code = 1; code <= 8; ++code) {
      const std::string& line = lines[code];
      ASSERT_EQ(line[8], "KQRRBBNN"[code - 1]);
      ASSERT_EQ(line[22], line[8]);  // Black's piece is written in capitals too
      ASSERT_EQ(line[23], line[9]);  // on the same file
      ASSERT_EQ(line[9], 'a' + Generate::PieceFile[code] - 1);
    }
    // The label takes 17 characters, leaving eight piece letters.
    std::string white = lines[11].substr(17), black = lines[13].substr(17);
    std::reverse(black.begin(), black.end());
    ASSERT_EQ(white, black);
    std::sort(white.begin(), white.end());
    ASSERT_EQ(white, "BBKNNQRR");
    // A second fill, from an empty list, must match, so filling may not alter the position.
    LineList again;
    Generate::FillText(again);
    ASSERT_EQ(again, lines) << draws[0];
  });
}

}  // namespace
