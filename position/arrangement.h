#pragma once

#include <array>
#include <cstddef>
#include <iosfwd>
#include <optional>
#include <string_view>

namespace Generate {

// The Chess960 arrangements are numbered 0 to kArrangementCount - 1.
inline constexpr int kArrangementCount = 960;
inline constexpr int kHighestNumber = kArrangementCount - 1;

// White's back rank in plain letters, files a to h ("RNBQKBNR" for ordinary chess);
// Black mirrors it. Every writer of a start position (FEN, EPD, PGN, the board) takes
// one, and none of them checks its input: a value of this type is always one of the 960
// legal arrangements, because the checked factory below is the only way to make one.
// The numbering (ArrangementOfNumber) and the current position (CurrentArrangement)
// make theirs through it too.
class Arrangement {
 public:
  // Eight letters K, Q, R, R, B, B, N, N with the bishops on squares of opposite colour
  // and the king between the rooks; nothing for anything else.
  static std::optional<Arrangement> FromLetters(std::string_view letters);

  std::string_view Letters() const { return {letters_.data(), letters_.size()}; }
  // The piece on the file with index 0 (a) to 7 (h).
  char operator[](std::size_t file_index) const { return letters_[file_index]; }
  // Its number in the standard numbering, 0 to kHighestNumber.
  int Number() const { return number_; }

  bool operator==(const Arrangement&) const = default;
  friend bool operator==(const Arrangement& a, std::string_view letters) {
    return a.Letters() == letters;
  }

 private:
  Arrangement(const std::array<char, 8>& letters, int number)
      : letters_(letters), number_(number) {}

  std::array<char, 8> letters_;
  int number_;
};

// For test failures and diagnostics: the eight letters.
std::ostream& operator<<(std::ostream& out, const Arrangement& arrangement);

}  // namespace Generate
