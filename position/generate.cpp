#include "position/generate.h"

#include <array>

#include "position/numbering.h"
#include "position/random.h"

namespace Generate {

OneBased<FileNumber, 8> PieceFile;
OneBased<PieceCode, 8> BackRank;

namespace {

// The empty files of a back rank as a set: bit f - 1 stands for file f.
using FileSet = unsigned;

// kEmptyFile[set][k] is the (k + 1)-th file of the set counted from file a: the file
// the counted search lands on. Looking it up instead of walking the files keeps a draw
// free of branches on random data, which is most of its cost in a test run's 960000
// draws.
constexpr auto kEmptyFile = [] {
  std::array<std::array<FileNumber, 8>, 256> table{};
  for (FileSet set = 0; set < 256; ++set) {
    int count = 0;
    for (FileNumber f = 1; f <= 8; ++f)
      if (set & (1u << (f - 1))) table[set][count++] = f;
  }
  return table;
}();

// Writes both views of the position, and crosses the file off the empty ones.
void Put(PieceCode code, FileNumber file, FileSet& empty) {
  PieceFile[code] = file;
  BackRank[file] = code;
  empty &= ~(1u << (file - 1));
}

}  // namespace

bool IsFree(std::uint16_t f) {
  return BackRank[f] == 0;
}

void NewPosition() {
  PieceFile.Fill(0);
  BackRank.Fill(0);
  FileSet empty = 0xFF;
  Put(OddBishop, static_cast<FileNumber>(2 * Generate::RandomBelow(4) + 1), empty);
  Put(EvenBishop, static_cast<FileNumber>(2 * Generate::RandomBelow(4) + 2), empty);
  // Each counted search puts the piece on the (x + 1)-th empty file from file a; the
  // bound never exceeds the number of empty files.
  Put(Queen, kEmptyFile[empty][Generate::RandomBelow(6)], empty);
  Put(FirstKnight, kEmptyFile[empty][Generate::RandomBelow(5)], empty);
  Put(SecondKnight, kEmptyFile[empty][Generate::RandomBelow(4)], empty);
  // The three files left take rook, king, rook in file order, so the king always
  // stands between the rooks.
  const std::array<FileNumber, 8>& left = kEmptyFile[empty];
  const FileNumber low = left[0], middle = left[1], high = left[2];
  Put(LowRook, low, empty);
  Put(King, middle, empty);
  Put(HighRook, high, empty);
}

void SetPosition(const Arrangement& arrangement) {
  PieceFile.Fill(0);
  BackRank.Fill(0);
  FileSet empty = 0xFF;
  PieceCode next_rook = LowRook, next_knight = FirstKnight;
  for (FileNumber f = 1; f <= 8; ++f) {
    switch (arrangement[f - 1u]) {
      case 'K':
        Put(King, f, empty);
        break;
      case 'Q':
        Put(Queen, f, empty);
        break;
      case 'R':
        Put(next_rook++, f, empty);
        break;
      case 'B':
        Put(f % 2 == 1 ? OddBishop : EvenBishop, f, empty);
        break;
      case 'N':
        Put(next_knight++, f, empty);
        break;
    }
  }
}

void Initialize() {
  Generate::SeedFromClock();
}

}  // namespace Generate
