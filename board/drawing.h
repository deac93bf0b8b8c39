#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "board/raster.h"
#include "position/arrangement.h"

// The board drawing's fixed parts, shared by the SVG writer and the rasteriser so that
// both draw the same picture: its measures in units (a square is 45; at 96 dpi a unit is
// a pixel), its colours, and which outline a back-rank letter stands for.
namespace board {

inline constexpr int kSquareUnits = 45;
inline constexpr int kBoardUnits = 8 * kSquareUnits;  // 360

// The picture: the rank digits in a band left of the board, the file letters in one
// under it, the caption under those, a margin round it all.
inline constexpr int kBoardLeft = 28;
inline constexpr int kBoardTop = 12;
inline constexpr int kPictureWidth = kBoardLeft + kBoardUnits + 12;      // 400
inline constexpr int kFileLettersMiddle = kBoardTop + kBoardUnits + 13;  // 385
inline constexpr int kCaptionMiddle = kBoardTop + kBoardUnits + 41;      // 413
inline constexpr int kPictureHeight = kBoardTop + kBoardUnits + 60;      // 432
inline constexpr int kRankDigitsMiddle = kBoardLeft / 2;                 // 14
// Heights of capitals and digits.
inline constexpr double kCoordinateSize = 12;
inline constexpr double kCaptionSize = 14;

// The order of board/outlines.h.
enum class Piece { King, Queen, Rook, Bishop, Knight, Pawn };

// K, Q, R, B, N as the arrangement writes them; nothing for any other letter.
std::optional<Piece> PieceOfLetter(char letter);

// The classic pair, a1 dark.
inline constexpr pixels::Rgb kLightSquare = {240, 217, 181};
inline constexpr pixels::Rgb kDarkSquare = {181, 136, 99};
inline constexpr pixels::Rgb kBackground = {255, 255, 255};
inline constexpr pixels::Rgb kText = {51, 51, 51};
// White: a dark edge under a light fill; Black: black under dark grey.
inline constexpr pixels::Rgb kWhiteEdge = {31, 31, 31};
inline constexpr pixels::Rgb kWhiteFill = {248, 248, 244};
inline constexpr pixels::Rgb kBlackEdge = {16, 16, 16};
inline constexpr pixels::Rgb kBlackFill = {72, 72, 72};

// The caption: "312  NBQRBKRN", the number, two blanks and White's arrangement.
std::string Caption(const Generate::Arrangement& arrangement);

}  // namespace board
