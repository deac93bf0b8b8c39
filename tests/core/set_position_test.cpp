#include <gtest/gtest.h>

#include <string>

#include "../support/arrangements.h"
#include "../support/scripted_draws.h"
#include "position/numbering.h"

namespace {

using Generate::BackRank;
using Generate::PieceFile;

struct SetCase {
  const char* arrangement;
  const char* back_rank;   // codes on files a to h
  const char* piece_file;  // files of codes 1 to 8
};

class SetPositionCases : public testing::TestWithParam<SetCase> {};

// The codes follow the files: of each pair the lower file gets the lower code, the
// bishops by the parity of their files, whatever position stood before.
TEST_P(SetPositionCases, WritesBothViewsWithCodesByFile) {
  PositionFromDraws({1, 2, 2, 3, 1});  // RNBQKBNR with the first knight on g
  Generate::SetPosition(Legal(GetParam().arrangement));
  EXPECT_EQ(BackRankDigits(), GetParam().back_rank);
  EXPECT_EQ(PieceFileDigits(), GetParam().piece_file);
  EXPECT_EQ(Generate::CurrentArrangement(), GetParam().arrangement);
}

INSTANTIATE_TEST_SUITE_P(ByArrangement, SetPositionCases,
                         testing::Values(SetCase{"RNBQKBNR", "37521684", "54183627"},
                                         SetCase{"BBQNNRKR", "56278314", "73681245"},
                                         SetCase{"RKRNNQBB", "31478256", "26137845"},
                                         SetCase{"NBRKBRQN", "76315428", "47365218"}));

TEST(SetPosition, EveryNumberGivesAPositionTheGeneratorCouldHaveDrawn) {
  for (int n = 0; n < Generate::kArrangementCount; ++n) {
    Generate::SetPosition(Generate::ArrangementOfNumber(n).value());
    for (int p = 1; p <= 8; ++p) ASSERT_EQ(BackRank[PieceFile[p]], p) << n;
    EXPECT_EQ(PieceFile[5] % 2, 1) << n;
    EXPECT_EQ(PieceFile[6] % 2, 0) << n;
    EXPECT_LT(PieceFile[3], PieceFile[1]) << n;
    EXPECT_LT(PieceFile[1], PieceFile[4]) << n;
    EXPECT_LT(PieceFile[7], PieceFile[8]) << n;
    EXPECT_EQ(Generate::CurrentNumber(), n);
  }
}

TEST(SetPosition, MakesNoDraw) {
  ScriptedDraws none({});
  Generate::SetPosition(Legal("RNBQKBNR"));
  EXPECT_TRUE(none.Bounds().empty());
}

}  // namespace
