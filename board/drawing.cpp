/*
 * Maps piece letters to the enumeration and composes the caption text, keeping no state.
 */
#include "board/drawing.h"

namespace board {

// P is read as well as the five back-rank letters; lower case gives nothing.
std::optional<Piece> PieceOfLetter(char letter) {
  switch (letter) {
    case 'K':
      return Piece::King;
    case 'Q':
      return Piece::Queen;
    case 'R':
      return Piece::Rook;
    case 'B':
      return Piece::Bishop;
    case 'N':
      return Piece::Knight;
    case 'P':
      return Piece::Pawn;
    default:
      return std::nullopt;
  }
}

std::string Caption(const Generate::Arrangement& arrangement) {
  return std::to_string(arrangement.Number()) + "  " + std::string(arrangement.Letters());
}

}  // namespace board
