/*
 * Builds an arrangement only from letters to which PositionNumber gives a number, and keeps that
 * number with them.
 */
#include "position/arrangement.h"

#include <algorithm>
#include <ostream>

#include "position/numbering.h"

namespace Generate {

std::optional<Arrangement> Arrangement::FromLetters(std::string_view letters) {
  const int number = PositionNumber(letters);
  if (number < 0) return std::nullopt;
  std::array<char, 8> copy;
  // The copy checks no length itself; it relies on numbered letters being exactly eight.
  std::copy(letters.begin(), letters.end(), copy.begin());
  return Arrangement(copy, number);
}

std::ostream& operator<<(std::ostream& out, const Arrangement& arrangement) {
  return out << arrangement.Letters();
}

}  // namespace Generate
