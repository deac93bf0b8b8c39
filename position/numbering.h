#pragma once

#include <optional>
#include <string_view>

#include "position/arrangement.h"

// The standard numbering of the 960 arrangements (0 to 959, 518 for ordinary chess), by
// which chess programs and players name a Chess960 start position. An arrangement here
// is White's back rank in plain letters, files a to h ("RNBQKBNR"); Black mirrors it.
namespace Generate {

// The current position's arrangement, from BackRank; nothing before the first position
// is drawn or set.
std::optional<Arrangement> CurrentArrangement();

// n = 96 * KRN + 16 * Q + 4 * DB + LB, read off the arrangement; -1 when it is not a
// Chess960 arrangement (wrong pieces, bishops on one colour, king not between rooks).
int PositionNumber(std::string_view arrangement);

// The current position's number, 0 to kHighestNumber; -1 before the first position.
int CurrentNumber();

// The arrangement with that number; nothing for a number outside 0 to kHighestNumber.
std::optional<Arrangement> ArrangementOfNumber(int number);

}  // namespace Generate
