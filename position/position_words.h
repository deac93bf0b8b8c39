#pragma once

#include <string>

#include "position/arrangement.h"

// The position as a screen reader reads it to a player who cannot see the board: each
// piece by its name and square, as a blind player is used to hearing a board, and the
// black side said once, since it mirrors White's.
namespace Generate {

// The piece's name for its FEN letter in upper case: "king" for 'K'.
const char* PieceName(char letter);

// "White: knight a1, bishop b1, ..., pawns on rank 2. Black: the same on ranks 8 and 7."
std::string PositionInWords(const Generate::Arrangement& arrangement);

}  // namespace Generate
