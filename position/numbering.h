#pragma once

#include <string>
#include <string_view>

// The standard numbering of the 960 arrangements (0 to 959, 518 for ordinary chess), by
// which chess programs and players name a Chess960 start position. An arrangement here
// is White's back rank in plain letters, files a to h ("RNBQKBNR"); Black mirrors it.
namespace Generate {

inline constexpr int kArrangementCount = 960;

// The current position's arrangement, from BackRank.
std::string CurrentArrangement();

// n = 96 * KRN + 16 * Q + 4 * DB + LB, read off the arrangement; -1 when it is not a
// Chess960 arrangement (wrong pieces, bishops on one colour, king not between rooks).
int PositionNumber(std::string_view arrangement);

// The current position's number, 0 to 959.
int CurrentNumber();

// The arrangement with that number, 0 to 959; "" for any other number.
std::string ArrangementOfNumber(int number);

}  // namespace Generate
