#pragma once

#include <cassert>
#include <cstdint>

#include "position/arrangement.h"
#include "position/line_list.h"
#include "position/one_based.h"

// The module Generate: the current Chess960 position, the generator that replaces it,
// and the two renderings of it. The position is module state because every reader (the
// window, the renderers, the distribution test) works on "the position just drawn".
namespace Generate {

// Piece codes: 1 king, 2 queen, 3 rook on the lower file, 4 rook on the higher file,
// 5 bishop on an odd file, 6 bishop on an even file, 7 knight placed first, 8 knight
// placed second; 0 is an empty file.
using PieceCode = std::uint8_t;
using FileNumber = std::uint8_t;

inline constexpr PieceCode King = 1, Queen = 2, LowRook = 3, HighRook = 4, OddBishop = 5,
                           EvenBishop = 6, FirstKnight = 7, SecondKnight = 8;

// Four rows of eight letters by piece code: plain letters, White's and Black's pieces
// in the diagram font, and the font's dark-square mask letters.
inline constexpr char PieceLetters[] = "KQRRBBNNKQRRLLNNkqrrllnnmwttvvss";

inline constexpr int PlainRow = 0, WhiteRow = 1, BlackRow = 2, MaskRow = 3;

constexpr char Letter(int row, PieceCode code) {
  assert(code >= King && code <= SecondKnight);  // 0, an empty file, has no letter
  return PieceLetters[8 * row + code - 1];
}

// The position record: two inverse views of one arrangement, written only by
// NewPosition. PieceFile[code] is the file of that piece; BackRank[file] its code.
extern OneBased<FileNumber, 8> PieceFile;
extern OneBased<PieceCode, 8> BackRank;

// True when no piece stands on file f (1..8).
bool IsFree(std::uint16_t f);

// Replaces the whole position by a uniformly drawn Chess960 arrangement, with exactly
// five draws of bounds 4, 4, 6, 5, 4, each made just before its placement.
void NewPosition();

// Sets the whole position to `arrangement` with no draw: a position chosen by its
// number has no draws to read the codes from, so they follow the files, the lower rook
// 3 and the higher 4, the bishop on the odd file 5 and on the even 6, the knight on the
// lower file 7 and the other 8.
void SetPosition(const Arrangement& arrangement);

// The module's start-up work: seeds the random source. The program entry calls it
// first, before anything else reads the command line.
void Initialize();

// Empties the list, then appends the fourteen lines of the text listing.
void FillText(LineList& lines);

// Appends the ten lines of the chess-font diagram after what the list holds.
void FillDiagram(LineList& lines);

}  // namespace Generate
