/*
 * Checks the text forms of a starting position: its FEN, its EPD and the lines of a PGN game with
 * no moves yet. Each arrangement in the table goes through both parameterized tests, once with the
 * default castling field and once with rook files, so one row fixes the placement, the rights and
 * the number together. The PGN tests then compare a whole list of lines, the value used for a
 * round left out, and the escaping of tag text.
 */
#include <gtest/gtest.h>

#include <string>

#include "../support/arrangements.h"
#include "position/notation.h"

namespace {

using Generate::Castling;

// Worked by hand: the ends of the numbering, ordinary chess, and kings on b and g.
struct NotationCase {
  const char* arrangement;
  const char* placement;
  // White's letters come first, and within a side the rook nearer the h-file: rooks on f and h
  // give HFhf.
  const char* rook_files;  // castling rights by the rooks' files
  const char* number;
};

class Notations : public testing::TestWithParam<NotationCase> {};

TEST_P(Notations, FenMirrorsBlackAndEndsWithoutALineEnd) {
  const NotationCase& c = GetParam();
  EXPECT_EQ(Generate::StartFen(Legal(c.arrangement)), std::string(c.placement) + " w KQkq - 0 1");
  EXPECT_EQ(Generate::StartFen(Legal(c.arrangement), Castling::RookFiles),
            std::string(c.placement) + " w " + c.rook_files + " - 0 1");
}

TEST_P(Notations, EpdHasTheFourFieldsAndTheNumberAsId) {
  const NotationCase& c = GetParam();
  EXPECT_EQ(Generate::StartEpd(Legal(c.arrangement)),
            std::string(c.placement) + " w KQkq - id \"" + c.number + "\";");
  EXPECT_EQ(Generate::StartEpd(Legal(c.arrangement), Castling::RookFiles),
            std::string(c.placement) + " w " + c.rook_files + " - id \"" + c.number + "\";");
}

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, Notations,
    testing::Values(
        NotationCase{"BBQNNRKR", "bbqnnrkr/pppppppp/8/8/8/8/PPPPPPPP/BBQNNRKR", "HFhf", "0"},
        NotationCase{"RNBQKBNR", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR", "HAha", "518"},
        NotationCase{"RKRNNQBB", "rkrnnqbb/pppppppp/8/8/8/8/PPPPPPPP/RKRNNQBB", "CAca", "959"},
        NotationCase{"RKNNRQBB", "rknnrqbb/pppppppp/8/8/8/8/PPPPPPPP/RKNNRQBB", "EAea", "767"},
        NotationCase{"NBRKBRQN", "nbrkbrqn/pppppppp/8/8/8/8/PPPPPPPP/NBRKBRQN", "FCfc", "360"}));

TEST(StartPgn, TagsInRosterOrderThenAnEmptyLineAndTheOpenResult) {
  const LineList expected = {"[Event \"?\"]",
                             "[Site \"?\"]",
                             "[Date \"????.??.??\"]",
                             "[Round \"3\"]",
                             "[White \"?\"]",
                             "[Black \"?\"]",
                             "[Result \"*\"]",
                             "[Variant \"Chess960\"]",
                             "[SetUp \"1\"]",
                             "[FEN \"bbqnnrkr/pppppppp/8/8/8/8/PPPPPPPP/BBQNNRKR w HFhf - 0 1\"]",
                             "",
                             "*"};
  EXPECT_EQ(Generate::StartPgn(Legal("BBQNNRKR"), {"?", "3"}, Castling::RookFiles), expected);
  // Indexes follow the list above: 3 is the Round line, 9 the FEN line. With no details given the
  // round becomes a question mark, and with no castling style the rights are KQkq.
  EXPECT_EQ(Generate::StartPgn(Legal("RNBQKBNR"), {})[3], "[Round \"?\"]");
  EXPECT_EQ(Generate::StartPgn(Legal("RNBQKBNR"), {})[9],
            "[FEN \"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1\"]");
}

TEST(StartPgn, EscapesBackslashAndQuoteInTheEvent) {
  EXPECT_EQ(Generate::StartPgn(Legal("RNBQKBNR"), {R"(Club "Nord" \ 2026)", "1"})[0],
            R"([Event "Club \"Nord\" \\ 2026"])");
  EXPECT_EQ(Generate::PgnEscaped(""), "");
  // Each character is escaped on its own: two backslashes and a quote, three characters, become
  // six.
  EXPECT_EQ(Generate::PgnEscaped(R"(\\")"), R"(\\\\\")");
}

}  // namespace
