#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "position/notation.h"
#include "position/numbering.h"
#include "run_program.h"

namespace {

using positions_test::Lines;
using positions_test::Quoted;

// Reads what the program writes with chessops, an independent chess library (npm),
// which tools/test installs in QUORVALE_CHESSOPS_DIR beside its read_back.mjs.
class ChessLibrary : public testing::TestWithParam<std::vector<std::string>> {
 protected:
  void SetUp() override {
    const char* dir = std::getenv("QUORVALE_CHESSOPS_DIR");
    if (dir == nullptr) GTEST_SKIP() << "QUORVALE_CHESSOPS_DIR is not set (tools/test sets it)";
    dir_ = dir;
  }

  // The lines read_back.mjs prints for the program's records; fails when it refuses any.
  std::vector<std::string> ReadBack(const std::string& format) {
    std::string command = Quoted(e2e::Binary()) + " --all -f " + format;
    for (const std::string& word : GetParam()) command.append(" ").append(Quoted(word));
    command += " | node " + Quoted(dir_ + "/read_back.mjs") + " " + format;
    int code = -1;
    const std::string out = e2e::Output({"sh", "-c", command}, &code, true);
    EXPECT_EQ(code, 0) << format;
    return Lines(out);
  }

  std::string dir_;
};

// Whatever the castling form, chessops reads each of the 960 as a legal position with
// our placement, White to move and all four castling rights.
std::string Expected(int n) {
  return Generate::StartFen(Generate::ArrangementOfNumber(n).value()) + "\t4";
}

TEST_P(ChessLibrary, ReadsEveryFenAsTheSameStartPosition) {
  const auto lines = ReadBack("fen");
  ASSERT_EQ(lines.size(), 960u);
  for (int n = 0; n < 960; ++n) EXPECT_EQ(lines[static_cast<std::size_t>(n)], Expected(n));
}

TEST_P(ChessLibrary, ReadsEveryEpdsFourFieldsAsTheStartPositionAndItsIdAsTheNumber) {
  const auto lines = ReadBack("epd");
  ASSERT_EQ(lines.size(), 960u);
  for (int n = 0; n < 960; ++n)
    EXPECT_EQ(lines[static_cast<std::size_t>(n)], Expected(n) + "\t" + std::to_string(n));
}

TEST_P(ChessLibrary, ReadsEveryPgnGameAsAChess960GameFromTheStartPosition) {
  const auto lines = ReadBack("pgn");
  ASSERT_EQ(lines.size(), 960u);
  for (int n = 0; n < 960; ++n) EXPECT_EQ(lines[static_cast<std::size_t>(n)], Expected(n));
}

INSTANTIATE_TEST_SUITE_P(Castling, ChessLibrary,
                         testing::Values(std::vector<std::string>{},
                                         std::vector<std::string>{"--shredder"}),
                         [](const auto& test) {
                           return test.param.empty() ? std::string("KQkq")
                                                     : std::string("RookFiles");
                         });

}  // namespace
