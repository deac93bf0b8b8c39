#include "position/generate.h"

namespace Generate {
namespace {

// A back-rank line: left edge, the eight pieces with the mask letter in front of each
// one on a dark square, right edge. `dark_parity` is the parity of the files whose
// squares are dark on that rank (even on rank 8, odd on rank 1).
std::string RankLine(int piece_row, int dark_parity) {
  std::string line;
  line.reserve(14);
  line += '9';
  for (FileNumber f = 1; f <= 8; ++f) {
    const PieceCode code = BackRank[f];
    if (f % 2 == dark_parity) line += Letter(MaskRow, code);
    line += Letter(piece_row, code);
  }
  line += '0';
  return line;
}

}  // namespace

void FillDiagram(LineList& lines) {
  lines.emplace_back("XIIIIIIIIY");
  lines.push_back(RankLine(BlackRow, 0));
  for (const char* fixed :
       {"9zppzppzppzpp0", "9-+-+-+-+0", "9+-+-+-+-0", "9-+-+-+-+0", "9+-+-+-+-0", "9PzPPzPPzPPzP0"})
    lines.emplace_back(fixed);
  lines.push_back(RankLine(WhiteRow, 1));
  lines.emplace_back("xiiiiiiiiy");
}

}  // namespace Generate
