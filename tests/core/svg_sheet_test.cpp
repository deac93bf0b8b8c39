#include <gtest/gtest.h>

#include <string>

#include "../support/arrangements.h"
#include "board/svg_sheet.h"

namespace {

using board::SvgSheet;

int Count(const std::string& text, const std::string& part) {
  int count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
    ++count;
  return count;
}

// One board is one picture; more stand three a row, 20 units apart.
TEST(SvgSheet, IsThreeBoardsARowInUnitsAndMillimetres) {
  struct SizeCase {
    std::uint64_t boards;
    double width, height;
    const char* millimetres;
  };
  for (const SizeCase& c :
       {SizeCase{1, 400, 432, "width=\"60mm\" height=\"64.8mm\" viewBox=\"0 0 400 432\""},
        SizeCase{2, 820, 432, "width=\"123mm\" height=\"64.8mm\" viewBox=\"0 0 820 432\""},
        SizeCase{3, 1240, 432, "width=\"186mm\" height=\"64.8mm\""},
        SizeCase{4, 1240, 884, "width=\"186mm\" height=\"132.6mm\""},
        SizeCase{9, 1240, 1336, "width=\"186mm\" height=\"200.4mm\""},
        SizeCase{960, 1240, 320 * 452 - 20, "height=\"21693mm\""}}) {
    const SvgSheet sheet(c.boards, "\n");
    EXPECT_EQ(sheet.Width(), c.width) << c.boards;
    EXPECT_EQ(sheet.Height(), c.height) << c.boards;
    std::string head;
    sheet.AppendHead(head);
    EXPECT_NE(head.find(c.millimetres), std::string::npos) << c.boards << "\n"
                                                           << head.substr(0, 300);
  }
}

// The head defines each drawing once; a board places them by reference, in its own
// place on the sheet, and names its round only when there is more than one.
TEST(SvgSheet, BoardsPlaceTheDefinitionsAndNameTheirRounds) {
  const SvgSheet one(1, "\n"), many(5, "\r\n");
  std::string head, board;
  one.AppendHead(head);
  for (const char* id : {"wK", "wQ", "wR", "wB", "wN", "wP", "bK", "bQ", "bR", "bB", "bN", "bP",
                         "board", "w-pawns", "b-pawns", "king-edge", "pawn-fill"})
    EXPECT_EQ(Count(head, std::string("id=\"") + id + "\""), 1) << id;
  one.AppendBoard(board, Legal("NBQRBKRN"), 0);
  EXPECT_NE(board.find(">312  NBQRBKRN</text>"), std::string::npos) << board;
  EXPECT_EQ(board.find("Round"), std::string::npos);
  // White's back rank on rank 1 (y 327), Black's on rank 8 (y 12), files from x 28.
  EXPECT_NE(board.find("<use xlink:href=\"#wN\" x=\"28\" y=\"327\"/>"), std::string::npos);
  EXPECT_NE(board.find("<use xlink:href=\"#bN\" x=\"343\" y=\"12\"/>"), std::string::npos);
  EXPECT_NE(board.find("<use xlink:href=\"#wK\" x=\"253\" y=\"327\"/>"), std::string::npos);

  board.clear();
  many.AppendBoard(board, Legal("RNBQKBNR"), 4);  // the fifth: second row, middle
  EXPECT_EQ(board.rfind("<g transform=\"translate(420 452)\" role=\"img\">", 0), 0u) << board;
  EXPECT_NE(board.find(">Round 5: 518  RNBQKBNR</text>"), std::string::npos);
  EXPECT_EQ(Count(board, "\r\n"), Count(board, "\n"));
  std::string tail;
  many.AppendTail(tail);
  EXPECT_EQ(tail, "</svg>\r\n");
}

}  // namespace
