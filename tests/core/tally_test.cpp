#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <sstream>

#include "../support/report_lines.h"
#include "../support/scripted_draws.h"
#include "../support/temp_dir.h"
#include "platform/os/locations.h"
#include "position/random.h"
#include "tally_fixture.h"

namespace {

TEST_F(TallyTest, SlotsFillInOrderOfFirstOccurrence) {
  for (const char* key : {"RNBQKBNR", "BBQNNRKR", "RNBQKBNR", "RKRNNQBB", "BBQNNRKR", "RNBQKBNR"})
    ::Test::Tally(Key(key));
  EXPECT_EQ(::Test::TestPositions[1].View(), "RNBQKBNR");
  EXPECT_EQ(::Test::TestPositions[2].View(), "BBQNNRKR");
  EXPECT_EQ(::Test::TestPositions[3].View(), "RKRNNQBB");
  EXPECT_TRUE(::Test::TestPositions[4].Empty());
  EXPECT_EQ(::Test::TestCounts[1], 3);
  EXPECT_EQ(::Test::TestCounts[2], 2);
  EXPECT_EQ(::Test::TestCounts[3], 1);
  EXPECT_EQ(::Test::TestCounts[4], 0);
}

TEST_F(TallyTest, AKeyBeyondTheLastSlotIsNotCounted) {
  // 960 different eight-letter keys, then one more.
  for (int i = 0; i < ::Test::kSlots; ++i) {
    char letters[9];
    std::snprintf(letters, sizeof letters, "K%07d", i);
    ::Test::Tally(Key(letters));
  }
  ::Test::Tally(Key("K9999999"));
  ::Test::Tally(Key("K0000959"));
  ::Test::Tally(Key("K0000000"));
  long sum = 0;
  for (int slot = 1; slot <= ::Test::kSlots; ++slot) sum += ::Test::TestCounts[slot];
  EXPECT_EQ(sum, ::Test::kSlots + 2);
  EXPECT_EQ(::Test::TestCounts[::Test::kSlots], 2);
  EXPECT_EQ(::Test::TestCounts[1], 2);
}

TEST_F(TallyTest, ComparesLengthAsWellAsLetters) {
  ::Test::Tally(Key("RNBQKBN"));
  ::Test::Tally(Key("RNBQKBNR"));
  EXPECT_EQ(::Test::TestCounts[1], 1);
  EXPECT_EQ(::Test::TestCounts[2], 1);
}

TEST(PositionKey, SpellsTheBackRankFromFileA) {
  PositionFromDraws({1, 2, 2, 1, 2});
  EXPECT_EQ(::Test::PositionKey().length, 8);
  EXPECT_EQ(::Test::PositionKey().View(), "RNBQKBNR");
}

// Passes the program's own draws through, keeping a copy of the first five. Before
// the first one it puts the source at a fixed seed, in place of the clock's that
// RunTest has just taken, so that a run can be repeated exactly.
struct FirstDrawRecorder {
  std::uint32_t seed;
  std::vector<std::int32_t> draws;
  static std::int32_t Next(std::int32_t bound, void* context) {
    auto& self = *static_cast<FirstDrawRecorder*>(context);
    Generate::ScriptDraws(nullptr, nullptr);
    if (self.draws.empty()) Generate::SetRandomState(self.seed);
    const std::int32_t x = Generate::RandomBelow(bound);
    self.draws.push_back(x);
    if (self.draws.size() < 5) Generate::ScriptDraws(&Next, context);
    return x;
  }
};

bool LegalChess960(const std::string& key) {
  std::string sorted = key;
  std::sort(sorted.begin(), sorted.end());
  if (sorted != "BBKNNQRR") return false;
  const auto b1 = key.find('B'), b2 = key.rfind('B');
  const auto r1 = key.find('R'), r2 = key.rfind('R'), k = key.find('K');
  return (b1 % 2) != (b2 % 2) && r1 < k && k < r2;
}

// The seed of the chi-square run: fixed, and printed, so that a failure can be
// repeated; QUORVALE_CHI_SQUARE_SEED runs it from another one.
std::uint32_t ChiSquareSeed() {
  const char* chosen = std::getenv("QUORVALE_CHI_SQUARE_SEED");
  return chosen != nullptr ? static_cast<std::uint32_t>(std::strtoul(chosen, nullptr, 0))
                           : 20'261'222u;
}

TEST_F(TallyTest, RunTestReportsAllArrangementsUniformly) {
  TempDir dir(/*enter=*/true);
  FirstDrawRecorder recorder{ChiSquareSeed(), {}};
  std::printf("chi-square run from seed %u (QUORVALE_CHI_SQUARE_SEED=%u repeats it)\n",
              recorder.seed, recorder.seed);
  SCOPED_TRACE("seed " + std::to_string(recorder.seed));
  Generate::ScriptDraws(&FirstDrawRecorder::Next, &recorder);
  ::Test::RunTest();
  Generate::ScriptDraws(nullptr, nullptr);

  PositionFromDraws(recorder.draws);
  const std::string first_key(::Test::PositionKey().View());

  const auto lines = ParseReport(ReadFileBytes(platform::ReportPath()));
  ASSERT_TRUE(lines.has_value());
  ASSERT_EQ(lines->size(), 960u);
  EXPECT_EQ(lines->front().key, first_key);
  std::set<std::string> keys;
  long sum = 0;
  double chi_square = 0;
  for (const ReportLine& line : *lines) {
    EXPECT_TRUE(LegalChess960(line.key)) << line.key;
    keys.insert(line.key);
    sum += line.count;
    chi_square += (line.count - 1000.0) * (line.count - 1000.0) / 1000.0;
  }
  EXPECT_EQ(keys.size(), 960u);
  EXPECT_EQ(sum, 960000);
  std::printf("chi-square %.1f over 959 degrees of freedom\n", chi_square);
  // 959 degrees of freedom: mean 959, standard deviation about 44. Ten deviations
  // either way never happens by chance; a biased generator lands far outside.
  EXPECT_GT(chi_square, 959 - 10 * 44.0);
  EXPECT_LT(chi_square, 959 + 10 * 44.0);
}

}  // namespace
