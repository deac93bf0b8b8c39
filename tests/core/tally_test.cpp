#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "../support/report_lines.h"
#include "../support/scripted_draws.h"
#include "../support/temp_dir.h"
#include "platform/os/locations.h"
#include "position/numbering.h"
#include "position/random.h"
#include "tally_fixture.h"

namespace {

TEST_P(TallySearchTest, SlotsFillInOrderOfFirstOccurrence) {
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

TEST_P(TallySearchTest, AKeyBeyondTheLastSlotIsNotCounted) {
  // 960 different eight-letter keys, then one more.
  for (int i = 0; i < ::Test::kSlots; ++i) {
    char letters[16];  // room for any int, though i stays below 960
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

TEST_P(TallySearchTest, ComparesLengthAsWellAsLetters) {
  ::Test::Tally(Key("RNBQKBN"));
  ::Test::Tally(Key("RNBQKBNR"));
  EXPECT_EQ(::Test::TestCounts[1], 1);
  EXPECT_EQ(::Test::TestCounts[2], 1);
  // Letters that end in zero bytes look alike once padded; only the length tells them
  // apart, and the later slot holding the key must still be found.
  ::Test::Tally(Key(std::string("RN\0", 3)));
  ::Test::Tally(Key("RN"));
  ::Test::Tally(Key("RN"));
  ::Test::Tally(Key(std::string("RN\0", 3)));
  EXPECT_EQ(::Test::TestPositions[3].length, 3);
  EXPECT_EQ(::Test::TestCounts[3], 2);
  EXPECT_EQ(::Test::TestPositions[4].length, 2);
  EXPECT_EQ(::Test::TestCounts[4], 2);
}

// Tally as the search was first written: every slot from 1, string by string.
struct SlotBySlotTally {
  std::vector<ShortString8> positions = std::vector<ShortString8>(::Test::kSlots);
  std::vector<std::int32_t> counts = std::vector<std::int32_t>(::Test::kSlots);

  void Tally(const ShortString8& key) {
    for (int slot = 0; slot < ::Test::kSlots; ++slot) {
      if (positions[slot] == key) {
        ++counts[slot];
        return;
      }
      if (positions[slot].Empty()) {
        positions[slot] = key;
        ++counts[slot];
        return;
      }
    }
  }
  void ExpectSameAsTheTally() const {
    for (int slot = 1; slot <= ::Test::kSlots; ++slot) {
      ASSERT_TRUE(positions[slot - 1] == ::Test::TestPositions[slot]) << "slot " << slot;
      ASSERT_EQ(counts[slot - 1], ::Test::TestCounts[slot]) << "slot " << slot;
    }
  }
};

// Every key the program draws, then odd ones it never makes among them, past the point
// where all 960 slots are taken: the vector loops stop exactly where a slot-by-slot
// search does, full table included. The odd keys are those the search cannot pack into
// a word (short, empty, with zero bytes or other letters, or the program's letters
// where no Chess960 arrangement has them: a piece too many, bishops of one colour, the
// king outside its rooks); their slots must never match a program key, and they
// themselves must still be found. Letters that share low bits
// with K, Q, R, B or N (C, S, k, r) would collide under a packing of the letters' bits.
// Half the draws are counted as RunTest counts them, packed straight from the position.
TEST_P(TallySearchTest, CountsLikeASlotBySlotSearch) {
  SlotBySlotTally reference;
  const auto both = [&](const ShortString8& key) {
    ::Test::Tally(key);
    reference.Tally(key);
  };
  Generate::SetRandomState(12345);
  const std::string odd[] = {"",
                             "R",
                             std::string("R\0", 2),
                             "KQ",
                             std::string(8, '\0'),
                             "RNBQKBN",
                             std::string("RNBQKBN\0", 8),
                             "RNBQKBNRX",
                             "RNCQKCNR",
                             "SNBQKBNS",
                             "rnbqkbnr",
                             "RNBQkBNR",
                             "RNB QKBN",
                             "\xd2NBQKBNR",
                             "KRRNNQBB",
                             "RKNBQRNB",
                             "BNBQKRNR",
                             "RNBQQBNR",
                             "RNBQKBNN",
                             "NNNBQBKR"};
  for (int i = 0; i < 12000; ++i) {
    if (i % 1500 == 7) {
      for (const std::string& letters : odd) both(Key(letters));
    }
    Generate::NewPosition();
    if (i % 2 == 0) {
      both(::Test::PositionKey());
    } else {
      ::Test::TallyPosition();
      reference.Tally(::Test::PositionKey());
    }
  }
  for (char c = 'a'; c <= 'z'; ++c) both(Key(std::string("QQQQQQQ") + c));  // none fits now
  reference.ExpectSameAsTheTally();
  EXPECT_FALSE(::Test::TestPositions[::Test::kSlots].Empty());
}

// The search over the packed words by itself, against a plain loop, for table fills
// around the loops' block edges and every key in the table. Neighbouring words differ
// in one bit here and there, and each part's value recurs in every lane, so a version that
// compared less than the whole word, or the wrong lanes, would be caught.
TEST_P(TallySearchTest, FindsTheFirstEqualWordAmongTheFilledOnes) {
  using ::Test::SlotWord;
  std::vector<SlotWord> words(::Test::kSlots);
  for (int i = 0; i < ::Test::kSlots; ++i)
    words[i] = static_cast<SlotWord>((i % 31) << 11 | (i % 7) << 8 | (i / 31 + 1));
  words[700] = words[650];  // a repeat: the first one counts
  std::vector<SlotWord> keys(words);
  keys.push_back(30 << 11 | 31);  // each part occurs, never together
  keys.push_back(0);              // what an unfilled word holds
  keys.push_back(0xFFFF);
  const auto slot_by_slot = [&](int filled, SlotWord word) {
    for (int i = 0; i < filled; ++i)
      if (words[i] == word) return i + 1;
    return 0;
  };
  for (const int filled :
       {0,  1,  2,   3,   4,   5,   7,   8,   9,   15,  16,  17,  31,  32,  33,  63,
        64, 65, 127, 128, 129, 479, 480, 651, 895, 896, 897, 929, 930, 958, 959, 960}) {
    for (const SlotWord key : keys)
      ASSERT_EQ(::Test::FindWord(GetParam(), words.data(), filled, key), slot_by_slot(filled, key))
          << "filled " << filled << ", key " << std::hex << key;
  }
}

// Draws from a fixed seed of their own, whatever RunTest seeds, so the reports of two
// runs can be compared byte for byte.
struct FixedDraws {
  std::uint32_t state;
  explicit FixedDraws(std::uint32_t seed) : state(seed) { Generate::ScriptDraws(&Next, this); }
  ~FixedDraws() { Generate::ScriptDraws(nullptr, nullptr); }
  static std::int32_t Next(std::int32_t bound, void* context) {
    auto& self = *static_cast<FixedDraws*>(context);
    self.state = self.state * 1664525u + 1013904223u;
    return static_cast<std::int32_t>((std::uint64_t(self.state) * std::uint32_t(bound)) >> 32);
  }
};

// The report of those draws, worked out without the tally: each key's count, the keys
// in the order they first occurred.
std::string ExpectedReport(std::uint32_t seed) {
  FixedDraws draws(seed);
  std::map<std::string, std::pair<int, long>> seen;  // key: first draw, count
  for (int i = 0; i < ::Test::kDraws; ++i) {
    Generate::NewPosition();
    auto& entry = seen.try_emplace(std::string(::Test::PositionKey().View()), i, 0).first->second;
    ++entry.second;
  }
  std::vector<std::pair<int, std::string>> lines;
  for (const auto& [key, entry] : seen)
    lines.emplace_back(entry.first, key + " :   " + std::to_string(entry.second) + "\r\n");
  std::sort(lines.begin(), lines.end());
  std::string report;
  for (const auto& line : lines) report += line.second;
  return report;
}

TEST_P(TallySearchTest, RunTestWritesTheSameReportForTheSameDraws) {
  constexpr std::uint32_t kSeed = 960;
  static const std::string expected = ExpectedReport(kSeed);
  ASSERT_EQ(std::count(expected.begin(), expected.end(), '\n'), 960);
  TempDir dir(/*enter=*/true);
  {
    FixedDraws draws(kSeed);
    ::Test::RunTest();
  }
  EXPECT_TRUE(ReadFileBytes(platform::ReportPath()) == expected);
}

// RunTest may draw a position before it counts the one before: still exactly 960000
// positions of five draws each, the bounds in NewPosition's order, each position counted,
// and the position it leaves the one drawn last.
TEST_P(TallySearchTest, RunTestDrawsEachPositionOnceAndLeavesTheLastDrawn) {
  struct Counting {
    FixedDraws draws{20261222};
    long made = 0;
    bool bounds_in_order = true;
    static std::int32_t Next(std::int32_t bound, void* context) {
      auto& self = *static_cast<Counting*>(context);
      static constexpr std::int32_t kBounds[] = {4, 4, 6, 5, 4};
      if (bound != kBounds[self.made++ % 5]) self.bounds_in_order = false;
      return FixedDraws::Next(bound, &self.draws);
    }
  } counting;
  Generate::ScriptDraws(&Counting::Next, &counting);
  TempDir dir(/*enter=*/true);
  ::Test::RunTest();
  Generate::ScriptDraws(nullptr, nullptr);
  EXPECT_EQ(counting.made, 5L * ::Test::kDraws);
  EXPECT_TRUE(counting.bounds_in_order);
  long counted = 0;
  for (int slot = 1; slot <= ::Test::kSlots; ++slot) counted += ::Test::TestCounts[slot];
  EXPECT_EQ(counted, ::Test::kDraws);
  // The last position drawn, from the same script's state after its last draw but five.
  FixedDraws again(20261222);
  for (long i = 0; i < 5L * (::Test::kDraws - 1); ++i) FixedDraws::Next(4, &again);
  const std::string left(::Test::PositionKey().View());
  Generate::NewPosition();
  EXPECT_EQ(left, std::string(::Test::PositionKey().View()));
}

INSTANTIATE_TEST_SUITE_P(EveryVersion, TallySearchTest, testing::ValuesIn(::Test::kSearchPaths),
                         SearchPathTestName);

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
    EXPECT_GE(Generate::PositionNumber(line.key), 0) << line.key;  // a Chess960 arrangement
    keys.insert(line.key);
    sum += line.count;
    const double deviation = static_cast<double>(line.count) - 1000.0;
    chi_square += deviation * deviation / 1000.0;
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
