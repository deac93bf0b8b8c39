#pragma once

#include <string>
#include <string_view>

// The ways other chess tools name a start position: its number in the standard
// numbering of the 960 arrangements (0 to 959, 518 for ordinary chess) and its FEN.
// An arrangement here is White's back rank in plain letters, files a to h
// ("RNBQKBNR"); Black mirrors it.
namespace Generate {

inline constexpr int kArrangementCount = 960;

// The current position's arrangement, from BackRank.
std::string CurrentArrangement();

// n = 96 * KRN + 16 * Q + 4 * DB + LB, read off the arrangement; -1 when it is not a
// Chess960 arrangement (wrong pieces, bishops on one colour, king not between rooks).
int PositionNumber(std::string_view arrangement);

// The arrangement with that number, 0 to 959; "" for any other number.
std::string ArrangementOfNumber(int number);

// The FEN of the start position with White's back rank `arrangement`, without a line
// end: Black mirrored on rank 8, pawns on ranks 2 and 7, White to move, castling KQkq.
std::string StartFen(std::string_view arrangement);

}  // namespace Generate
