#include "position/numbering.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include "position/generate.h"

namespace Generate {
namespace {

// The knights' two places among the five files left after bishops and queen, counted
// from 1, in the order of their index KRN.
constexpr std::array<std::pair<int, int>, 10> kKnightPairs = {
    {{1, 2}, {1, 3}, {1, 4}, {1, 5}, {2, 3}, {2, 4}, {2, 5}, {3, 4}, {3, 5}, {4, 5}}};

// Puts the piece on the (k + 1)-th file still empty in `rank`, counted from file a.
void PutOnEmpty(std::string& rank, int k, char piece) {
  for (char& square : rank)
    if (square == '.' && k-- == 0) {
      square = piece;
      return;
    }
}

}  // namespace

std::optional<Arrangement> CurrentArrangement() {
  char letters[8];
  for (FileNumber f = 1; f <= 8; ++f) {
    const PieceCode code = BackRank[f];
    if (code < King || code > SecondKnight) return std::nullopt;  // no position yet
    letters[f - 1u] = Letter(PlainRow, code);
  }
  return Arrangement::FromLetters(std::string_view(letters, 8));
}

int PositionNumber(std::string_view arrangement) {
  if (arrangement.size() != 8) return -1;
  int dark_bishop = -1, light_bishop = -1;  // their indices among a c e g and b d f h
  for (int f = 0; f < 8; ++f) {
    if (arrangement[static_cast<std::size_t>(f)] != 'B') continue;
    int& index = f % 2 == 0 ? dark_bishop : light_bishop;  // a1 is dark
    if (index >= 0) return -1;                             // both on one colour
    index = f / 2;
  }
  if (dark_bishop < 0 || light_bishop < 0) return -1;

  // Walk the arrangement as the numbering builds it: queen among the six files left,
  // knights among the five after it, and the three last must read R K R.
  std::string rest;
  for (char piece : arrangement)
    if (piece != 'B') rest += piece;
  const std::size_t queen = rest.find('Q');
  if (queen == std::string::npos) return -1;
  rest.erase(queen, 1);
  int knights[2], found = 0;
  std::string last;
  for (int i = 0; i < 5; ++i) {
    if (rest[static_cast<std::size_t>(i)] == 'N') {
      if (found == 2) return -1;
      knights[found++] = i + 1;
    } else {
      last += rest[static_cast<std::size_t>(i)];
    }
  }
  if (found != 2 || last != "RKR") return -1;
  int krn = 0;
  while (kKnightPairs[static_cast<std::size_t>(krn)] != std::pair(knights[0], knights[1])) ++krn;
  return 96 * krn + 16 * static_cast<int>(queen) + 4 * dark_bishop + light_bishop;
}

// Read off PieceFile as the numbering builds it, without spelling out the arrangement
// and without a branch on the position: the console program numbers every draw it
// filters, so this runs as often as the draws do. A piece's index among the files left
// for it is its file less the files below it that earlier pieces took.
int CurrentNumber() {
  if (PieceFile[King] == 0) return -1;  // no position yet
  const int odd = PieceFile[OddBishop], even = PieceFile[EvenBishop], queen = PieceFile[Queen];
  // The knights' order is a coin toss of the draw: a branch on it would be mispredicted
  // every other time, so the lower file is picked arithmetically.
  const int first = PieceFile[FirstKnight], second = PieceFile[SecondKnight];
  const int low = first ^ ((first ^ second) & -static_cast<int>(second < first));
  const int high = first ^ second ^ low;
  const auto taken_below = [&](int file) { return (odd < file) + (even < file) + (queen < file); };
  const int q = queen - 1 - (odd < queen) - (even < queen);
  const int knight_low = low - 1 - taken_below(low), knight_high = high - 1 - taken_below(high);
  // kKnightPairs' index of the knights' places (from 0 here), lower place first.
  static constexpr std::array<std::array<std::int8_t, 5>, 5> kPairIndex = {
      {{-1, 0, 1, 2, 3}, {-1, -1, 4, 5, 6}, {-1, -1, -1, 7, 8}, {-1, -1, -1, -1, 9}, {}}};
  const int krn =
      kPairIndex[static_cast<std::size_t>(knight_low)][static_cast<std::size_t>(knight_high)];
  return 96 * krn + 16 * q + 4 * ((odd - 1) >> 1) + ((even - 2) >> 1);  // files from 1
}

std::optional<Arrangement> ArrangementOfNumber(int number) {
  if (number < 0 || number > kHighestNumber) return std::nullopt;
  std::string rank(8, '.');
  rank[static_cast<std::size_t>(2 * (number % 4) + 1)] = 'B';  // light: b d f h
  number /= 4;
  rank[static_cast<std::size_t>(2 * (number % 4))] = 'B';  // dark: a c e g
  number /= 4;
  PutOnEmpty(rank, number % 6, 'Q');
  // The higher knight first, so that the lower one's count of empty files still holds.
  const auto [low, high] = kKnightPairs[static_cast<std::size_t>(number / 6)];
  PutOnEmpty(rank, high - 1, 'N');
  PutOnEmpty(rank, low - 1, 'N');
  for (char piece : {'R', 'K', 'R'}) PutOnEmpty(rank, 0, piece);
  return Arrangement::FromLetters(rank);
}

}  // namespace Generate
