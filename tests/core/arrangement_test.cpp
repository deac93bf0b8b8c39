#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "position/generate.h"
#include "position/notation.h"
#include "position/numbering.h"

namespace {

using Generate::Arrangement;

// Every writer trusts its arrangement, so the factory must refuse what PositionNumber
// refuses and what a writer would trip on: a doubled length (which once overflowed the
// FEN writer's buffer), no rook (whose file the rook-file castling rights would name),
// a stray byte.
TEST(Arrangement, TheFactoryRefusesAllButTheLegalChess960BackRanks) {
  for (const std::string_view wrong :
       {std::string_view(""), std::string_view("RNBQKBN"), std::string_view("RNBQKBNRR"),
        std::string_view("RNBQKBNRRNBQKBNR"), std::string_view("NNBQKBNQ"),
        std::string_view("BNBQRKNR"), std::string_view("RNBQRBNK"), std::string_view("RNBQQBNR"),
        std::string_view("rnbqkbnr"), std::string_view("RNBQKBNX"),
        std::string_view("RNBQKBN\0", 8)}) {
    EXPECT_FALSE(Arrangement::FromLetters(wrong).has_value()) << wrong;
  }
  const auto standard = Arrangement::FromLetters("RNBQKBNR");
  ASSERT_TRUE(standard.has_value());
  EXPECT_EQ(standard->Letters(), "RNBQKBNR");
  EXPECT_EQ(standard->Number(), 518);
}

TEST(Arrangement, NumbersOutsideTheNumberingHaveNone) {
  for (const int number : {-1, Generate::kArrangementCount, 1 << 30})
    EXPECT_FALSE(Generate::ArrangementOfNumber(number).has_value()) << number;
  EXPECT_EQ(Generate::ArrangementOfNumber(0), "BBQNNRKR");
  EXPECT_EQ(Generate::ArrangementOfNumber(Generate::kHighestNumber), "RKRNNQBB");
}

// Before the first draw the record holds no piece: no letter is read for an empty file.
TEST(Arrangement, BeforeTheFirstPositionThereIsNoCurrentOne) {
  Generate::PieceFile.Fill(0);
  Generate::BackRank.Fill(0);
  EXPECT_FALSE(Generate::CurrentArrangement().has_value());
  EXPECT_EQ(Generate::CurrentNumber(), -1);
  Generate::SetPosition(Generate::ArrangementOfNumber(518).value());
  EXPECT_EQ(Generate::CurrentArrangement(), "RNBQKBNR");
  EXPECT_EQ(Generate::StartFen(*Generate::CurrentArrangement()),
            "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
}

}  // namespace
