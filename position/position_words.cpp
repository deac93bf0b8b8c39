/*
 * Spells out a start position in words, from file a to file h, with a fixed ending for the pawns
 * and Black.
 */
#include "position/position_words.h"

namespace Generate {

const char* PieceName(char letter) {
  switch (letter) {
    case 'K':
      return "king";
    case 'Q':
      return "queen";
    case 'R':
      return "rook";
    case 'B':
      return "bishop";
    case 'N':
      return "knight";
  }
  // Any other letter, lower case included, still yields a printable word.
  return "piece";
}

std::string PositionInWords(const Generate::Arrangement& arrangement) {
  std::string words = "White: ";
  for (std::size_t file = 0; file < 8; ++file) {
    words += PieceName(arrangement[file]);
    words += ' ';
    words += static_cast<char>('a' + file);
    words += "1, ";
  }
  return words + "pawns on rank 2. Black: the same on ranks 8 and 7.";
}

}  // namespace Generate
