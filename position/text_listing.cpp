/*
 * Writes the current position as a text listing, first piece by piece from PieceFile, then as each
 * side's whole rank from BackRank.
 */
#include "position/generate.h"

namespace Generate {
namespace {

char FileLetter(FileNumber f) {
  return static_cast<char>('a' + f - 1);
}

}  // namespace

void FillText(LineList& lines) {
  lines.clear();
  lines.emplace_back();
  // Code order, not file order; a king on file 5 gives "White Ke1  -  Black Ke8".
  for (PieceCode code = 1; code <= 8; ++code) {
    const char piece = Letter(PlainRow, code);
    const char file = FileLetter(PieceFile[code]);
    std::string line = "  White ";
    line += piece;
    line += file;
    line += "1  -  Black ";
    line += piece;
    line += file;
    line += '8';
    lines.push_back(std::move(line));
  }
  lines.emplace_back();
  lines.emplace_back("  White -----------------");
  std::string white = "  From a1 to h1: ";
  for (FileNumber f = 1; f <= 8; ++f) white += Letter(PlainRow, BackRank[f]);
  lines.push_back(std::move(white));
  lines.emplace_back("  Black------------------");
  std::string black = "  From h8 to a8: ";
  // Black shares White's files, so the same record is read backwards: RNBQKBNR becomes RNBKQBNR.
  for (FileNumber f = 8; f >= 1; --f) black += Letter(PlainRow, BackRank[f]);
  lines.push_back(std::move(black));
}

}  // namespace Generate
