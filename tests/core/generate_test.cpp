/*
 * Checks how NewPosition turns five bounded draws into a back rank, first on worked examples, then
 * over every possible draw sequence. The result lives in two shared arrays that must stay inverse
 * to each other: BackRank gives the piece code on a file, PieceFile the file of a piece code, both
 * counted from 1. Tests either script the draws or seed the real generator before drawing.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "../support/scripted_draws.h"

namespace {

using Generate::BackRank;
using Generate::PieceFile;

// Both knight codes give the letter N here, so positions that differ only in which knight is which
// yield the same string.
std::string Arrangement() {
  std::string s;
  for (int f = 1; f <= 8; ++f) s += Generate::Letter(Generate::PlainRow, BackRank[f]);
  return s;
}

struct WorkedExample {
  std::vector<std::int32_t> draws;
  const char* back_rank;
  const char* arrangement;
  const char* piece_file;
};

class NewPositionExamples : public testing::TestWithParam<WorkedExample> {};

TEST_P(NewPositionExamples, PlacesPiecesAsTheDrawsSay) {
  const WorkedExample& example = GetParam();
  ScriptedDraws script(example.draws);
  Generate::NewPosition();
  // The bounds count the choices left: four odd files for one bishop, four even files for the
  // other, six free files for the queen, then five and four for the knights. Rook, king and rook
  // take the last three files in that order without a draw.
  EXPECT_EQ(script.Bounds(), (std::vector<std::int32_t>{4, 4, 6, 5, 4}));
  EXPECT_EQ(BackRankDigits(), example.back_rank);
  EXPECT_EQ(Arrangement(), example.arrangement);
  EXPECT_EQ(PieceFileDigits(), example.piece_file);
}

// Draws count free files from zero. For 2, 0, 4, 0, 3 the bishops go to e and b, the queen to g
// (fifth of a c d f g h), the knights to a and h, and c, d, f receive rook, king, rook: NBRKBRQN.
INSTANTIATE_TEST_SUITE_P(
    WorkedByHand, NewPositionExamples,
    testing::Values(WorkedExample{{0, 0, 0, 0, 0}, "56278314", "BBQNNRKR", "73681245"},
                    WorkedExample{{3, 3, 5, 4, 3}, "31487256", "RKRNNQBB", "26137854"},
                    WorkedExample{{1, 2, 2, 1, 2}, "37521684", "RNBQKBNR", "54183627"},
                    WorkedExample{{1, 2, 2, 3, 1}, "38521674", "RNBQKBNR", "54183672"},
                    WorkedExample{{2, 0, 4, 0, 3}, "76315428", "NBRKBRQN", "47365218"},
                    WorkedExample{{0, 1, 1, 2, 0}, "58263714", "BNQBRNKR", "73581462"}));

// Every result is a legal, complete position whose two arrays agree.
void ExpectLegalPosition() {
  std::set<int> codes;
  for (int f = 1; f <= 8; ++f) {
    ASSERT_GE(BackRank[f], 1);
    ASSERT_LE(BackRank[f], 8);
    // The range checks above come first because the code is used as an index here.
    ASSERT_EQ(PieceFile[BackRank[f]], f);
    ASSERT_FALSE(Generate::IsFree(static_cast<std::uint16_t>(f)));
    codes.insert(BackRank[f]);
  }
  ASSERT_EQ(codes.size(), 8u);
  ASSERT_EQ(PieceFile[Generate::OddBishop] % 2, 1);
  ASSERT_EQ(PieceFile[Generate::EvenBishop] % 2, 0);
  ASSERT_LT(PieceFile[Generate::LowRook], PieceFile[Generate::King]);
  ASSERT_LT(PieceFile[Generate::King], PieceFile[Generate::HighRook]);
}

// The bounds multiply to 4 * 4 * 6 * 5 * 4 = 1920 sequences. Swapping the two knights changes the
// codes but not the letters, which leaves 960 arrangements, each reached twice.
TEST(NewPosition, AllDrawSequencesGiveDistinctLegalPositionsAndEachArrangementTwice) {
  std::set<std::string> back_ranks;
  std::map<std::string, int> arrangements;
  ForEachDrawSequence([&](const std::vector<std::int32_t>&) {
    ExpectLegalPosition();
    back_ranks.insert(BackRankDigits());
    ++arrangements[Arrangement()];
  });
  EXPECT_EQ(back_ranks.size(), 1920u);
  EXPECT_EQ(arrangements.size(), 960u);
  for (const auto& [arrangement, count] : arrangements) EXPECT_EQ(count, 2) << arrangement;
}

TEST(NewPosition, LeavesNothingOfWhatTheArraysHeldBefore) {
  // Every file is marked as holding a knight, so leftovers from an earlier position would leave no
  // file free to draw from.
  for (int i = 1; i <= 8; ++i) {
    BackRank[i] = 7;
    PieceFile[i] = 1;
  }
  PositionFromDraws({3, 3, 5, 4, 3});
  ExpectLegalPosition();
  EXPECT_EQ(BackRankDigits(), "31487256");
}

TEST(NewPosition, ProgramDrawsFromTheSeededGenerator) {
  // From state 1 the generator yields 0, 3, 1, 1, 2: bishops on a and h, queen on the
  // second free file (c), knights on the second then third free files (d, f).
  Generate::SetRandomState(1);
  Generate::NewPosition();
  EXPECT_EQ(Arrangement(), "BRQNKNRB");
}

// PieceFile is not reset here, so the answer has to come from BackRank alone.
TEST(IsFree, IsTrueOnlyForFilesWithoutAPiece) {
  BackRank.Fill(0);
  for (std::uint16_t f = 1; f <= 8; ++f) EXPECT_TRUE(Generate::IsFree(f));
  BackRank[3] = Generate::Queen;
  EXPECT_FALSE(Generate::IsFree(3));
  EXPECT_TRUE(Generate::IsFree(4));
}

// The rows are addressed by number, which fixes their order as well as their letters: plain,
// White's, Black's, then the masks.
TEST(PieceLetters, RowsReadByPieceCode) {
  const char* rows[] = {"KQRRBBNN", "KQRRLLNN", "kqrrllnn", "mwttvvss"};
  for (int row = 0; row < 4; ++row)
    for (Generate::PieceCode code = 1; code <= 8; ++code)
      EXPECT_EQ(Generate::Letter(row, code), rows[row][code - 1]);
}

}  // namespace
