#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "position/generate.h"
#include "position/notation.h"
#include "position/numbering.h"
#include "position/random.h"
#include "quorvale/version.h"
#include "run_program.h"

namespace {

using positions_test::Lines;
using positions_test::RunPositions;
using positions_test::SucceedingOutput;

// Worked by hand: the two ends of the numbering (kings on g and b), ordinary chess,
// and 863, whose knights stand apart.
TEST(Formats, NumberArrangementFenAndEpdOfWorkedExamples) {
  const std::vector<std::string> numbers = {"--number", "0,518,959,863"};
  auto with = [&](std::vector<std::string> more) {
    more.insert(more.begin(), numbers.begin(), numbers.end());
    return SucceedingOutput(more);
  };
  EXPECT_EQ(with({"-f", "number"}), "0\n518\n959\n863\n");
  EXPECT_EQ(with({"-f", "arrangement"}), "BBQNNRKR\nRNBQKBNR\nRKRNNQBB\nRKNRNQBB\n");
  EXPECT_EQ(with({"-f", "fen"}),
            "bbqnnrkr/pppppppp/8/8/8/8/PPPPPPPP/BBQNNRKR w KQkq - 0 1\n"
            "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1\n"
            "rkrnnqbb/pppppppp/8/8/8/8/PPPPPPPP/RKRNNQBB w KQkq - 0 1\n"
            "rknrnqbb/pppppppp/8/8/8/8/PPPPPPPP/RKNRNQBB w KQkq - 0 1\n");
  EXPECT_EQ(with({"-f", "fen", "--shredder"}),
            "bbqnnrkr/pppppppp/8/8/8/8/PPPPPPPP/BBQNNRKR w HFhf - 0 1\n"
            "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w HAha - 0 1\n"
            "rkrnnqbb/pppppppp/8/8/8/8/PPPPPPPP/RKRNNQBB w CAca - 0 1\n"
            "rknrnqbb/pppppppp/8/8/8/8/PPPPPPPP/RKNRNQBB w DAda - 0 1\n");
  EXPECT_EQ(with({"-f", "epd"}),
            "bbqnnrkr/pppppppp/8/8/8/8/PPPPPPPP/BBQNNRKR w KQkq - id \"0\";\n"
            "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - id \"518\";\n"
            "rkrnnqbb/pppppppp/8/8/8/8/PPPPPPPP/RKRNNQBB w KQkq - id \"959\";\n"
            "rknrnqbb/pppppppp/8/8/8/8/PPPPPPPP/RKNRNQBB w KQkq - id \"863\";\n");
}

TEST(Formats, PgnGamesCountTheirRoundsAndEachEndsWithAnEmptyLine) {
  const std::string game =
      "[Event \"Open \\\"A\\\" \\\\ 2026\"]\n[Site \"?\"]\n[Date \"????.??.??\"]\n"
      "[Round \"ROUND\"]\n[White \"?\"]\n[Black \"?\"]\n[Result \"*\"]\n"
      "[Variant \"Chess960\"]\n[SetUp \"1\"]\n[FEN \"FEN\"]\n\n*\n\n";
  auto filled = [&](const char* round, const char* fen) {
    std::string text = game;
    text.replace(text.find("ROUND"), 5, round);
    text.replace(text.find("\"FEN\""), 5, std::string("\"") + fen + "\"");
    return text;
  };
  EXPECT_EQ(SucceedingOutput(
                {"--number", "518,0", "-f", "pgn", "--shredder", "--event", "Open \"A\" \\ 2026"}),
            filled("1", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w HAha - 0 1") +
                filled("2", "bbqnnrkr/pppppppp/8/8/8/8/PPPPPPPP/BBQNNRKR w HFhf - 0 1"));
  const std::string plain = SucceedingOutput({"--number", "959", "-f", "pgn"});
  EXPECT_NE(plain.find("[Event \"?\"]\n"), std::string::npos);
  EXPECT_NE(plain.find("[Round \"1\"]\n"), std::string::npos);
}

// The window's listing: its first line is empty and parts the records; the knight on
// the lower file is the first of a position given by its number.
TEST(Formats, ListingIsTheWindowsFourteenLines) {
  const std::string listing =
      "\n"
      "  White Ke1  -  Black Ke8\n"
      "  White Qd1  -  Black Qd8\n"
      "  White Ra1  -  Black Ra8\n"
      "  White Rh1  -  Black Rh8\n"
      "  White Bc1  -  Black Bc8\n"
      "  White Bf1  -  Black Bf8\n"
      "  White Nb1  -  Black Nb8\n"
      "  White Ng1  -  Black Ng8\n"
      "\n"
      "  White -----------------\n"
      "  From a1 to h1: RNBQKBNR\n"
      "  Black------------------\n"
      "  From h8 to a8: RNBKQBNR\n";
  EXPECT_EQ(SucceedingOutput({"--number", "518,518"}), listing + listing);  // the default format
  EXPECT_EQ(SucceedingOutput({"--number", "518", "--format", "listing"}), listing);
}

TEST(Formats, DiagramsAreTenLinesWithOneEmptyLineBetween) {
  const std::string diagram_518 =
      "XIIIIIIIIY\n9rsnlwqkvlntr0\n9zppzppzppzpp0\n9-+-+-+-+0\n9+-+-+-+-0\n"
      "9-+-+-+-+0\n9+-+-+-+-0\n9PzPPzPPzPPzP0\n9tRNvLQmKLsNR0\nxiiiiiiiiy\n";
  EXPECT_EQ(SucceedingOutput({"--number", "518", "-f", "diagram"}), diagram_518);
  EXPECT_EQ(SucceedingOutput({"--number", "518,518", "-f", "diagram"}),
            diagram_518 + "\n" + diagram_518);
}

// Drawn positions as well as numbered ones, whose rooks and knights carry the codes
// of their draws: every FEN is the position's own, in both ways of writing castling.
TEST(Formats, EveryFenIsItsArrangementsStartFen) {
  for (const std::vector<std::string>& source :
       {std::vector<std::string>{"--seed", "20261222", "-n", "3000"},
        std::vector<std::string>{"--all"}}) {
    auto with = [&](std::vector<std::string> more) {
      more.insert(more.begin(), source.begin(), source.end());
      return Lines(SucceedingOutput(more));
    };
    const auto arrangements = with({"-f", "arrangement"});
    const auto fens = with({"-f", "fen"});
    const auto shredder = with({"-f", "fen", "--shredder"});
    ASSERT_EQ(fens.size(), arrangements.size());
    ASSERT_EQ(shredder.size(), arrangements.size());
    for (std::size_t i = 0; i < arrangements.size(); ++i) {
      const auto arrangement = Generate::Arrangement::FromLetters(arrangements[i]);
      ASSERT_TRUE(arrangement) << arrangements[i];
      ASSERT_EQ(fens[i], Generate::StartFen(*arrangement)) << "record " << i;
      ASSERT_EQ(shredder[i], Generate::StartFen(*arrangement, Generate::Castling::RookFiles))
          << "record " << i;
    }
  }
}

TEST(Selection, AllIsEveryPositionOnceInNumberOrderLessTheExcluded) {
  const auto numbers = Lines(SucceedingOutput({"--all", "-f", "number"}));
  ASSERT_EQ(numbers.size(), 960u);
  for (int n = 0; n < 960; ++n) EXPECT_EQ(numbers[static_cast<std::size_t>(n)], std::to_string(n));
  const auto fens = Lines(SucceedingOutput({"--all", "-f", "fen"}));
  EXPECT_EQ(std::set<std::string>(fens.begin(), fens.end()).size(), 960u);
  const auto left =
      Lines(SucceedingOutput({"--all", "--exclude", "518,0", "--exclude", "959", "-f", "number"}));
  ASSERT_EQ(left.size(), 957u);
  EXPECT_EQ(left.front(), "1");
  EXPECT_EQ(left.back(), "958");
  EXPECT_EQ(std::count(left.begin(), left.end(), "518"), 0);
}

// What a seed gives is fixed: the same records on every machine, from both builds.
TEST(Selection, AFixedSeedGivesFixedRecords) {
  EXPECT_EQ(SucceedingOutput({"--seed", "20261222", "-n", "6", "-f", "arrangement"}),
            "NRKBQNBR\nNRQNKBBR\nNRBBNQKR\nRNBKRBNQ\nRQNBBNKR\nQRNKBRNB\n");
  EXPECT_EQ(SucceedingOutput({"--seed", "20261222", "-n", "6", "-f", "arrangement"}),
            SucceedingOutput({"-s20261222", "-n6", "-farrangement"}));
}

// The first record is what the window would show first had its clock seeding given S.
TEST(Selection, TheFirstRecordOfASeedIsWhatNewPositionDrawsFromIt) {
  for (const std::uint32_t seed : {0u, 1u, 20261222u, 86399999u, 4294967295u}) {
    Generate::SetRandomState(seed);
    Generate::NewPosition();
    std::string expected;
    for (int i = 0; i < 3; ++i, Generate::NewPosition())
      expected += std::string(Generate::CurrentArrangement().value().Letters()) + "\n";
    EXPECT_EQ(SucceedingOutput({"--seed", std::to_string(seed), "-n", "3", "-f", "arrangement"}),
              expected)
        << seed;
  }
}

// A position that comes up again is written from the record made the first time: it
// must read as if made anew, with its own knight order in a listing and its own round
// in a game. 4000 draws bring every position up, each with both knight orders.
TEST(Selection, ARepeatedPositionIsWrittenAsItsFirstRecordWasMade) {
  constexpr int kDraws = 4000;
  Generate::SetRandomState(7);
  std::string listings, games;
  for (int i = 1; i <= kDraws; ++i) {
    Generate::NewPosition();
    LineList lines;
    Generate::FillText(lines);
    for (const std::string& line : lines) listings += line + "\n";
    const auto arrangement = Generate::CurrentArrangement().value();
    for (const std::string& line : Generate::StartPgn(arrangement, {"?", std::to_string(i)}))
      games += line + "\n";
    games += "\n";
  }
  const std::string count = std::to_string(kDraws);
  EXPECT_EQ(SucceedingOutput({"--seed", "7", "-n", count, "-f", "listing"}), listings);
  EXPECT_EQ(SucceedingOutput({"--seed", "7", "-n", count, "-f", "pgn"}), games);
}

std::int64_t MillisecondOfDay() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count() % 86'400'000;
}

std::string SeedOf(const positions_test::Ran& ran) {
  EXPECT_EQ(ran.code, 0);
  EXPECT_EQ(ran.err.rfind("seed ", 0), 0u) << ran.err;
  if (ran.err.size() < 6 || ran.err.back() != '\n') return "";
  return ran.err.substr(5, ran.err.size() - 6);
}

TEST(Selection, PrintSeedReportsTheSeedOfTheRunFirstAndRepeatsIt) {
  const auto ran = RunPositions({"--print-seed", "-n", "4", "-f", "fen"});
  const std::string seed = SeedOf(ran);
  ASSERT_NE(seed, "");
  EXPECT_EQ(SucceedingOutput({"--seed", seed, "-n", "4", "-f", "fen"}), ran.out);
}

// Runs started together by a script, or by two organisers at once, differ; and no seed
// is the time of day, which one who knows roughly when a run started could try. Also
// where the kernel refuses getrandom (an older kernel, a sandbox's filter): the same
// pool is read from its device instead, never the clock.
struct SystemSource {
  const char* name;
  std::string environment;  // the words before the program on sh's command line
};

class SeedSource : public testing::TestWithParam<SystemSource> {};

INSTANTIATE_TEST_SUITE_P(
    Selection, SeedSource,
    testing::Values(SystemSource{"AsTheSystemGivesIt", ""},
                    // The sanitizer build's runtime wants to be first of all libraries.
                    SystemSource{"WithGetrandomRefused",
                                 "LD_PRELOAD=" + positions_test::Quoted(QUORVALE_NO_GETRANDOM) +
                                     " ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}"
                                     "verify_asan_link_order=0\" "}),
    [](const testing::TestParamInfo<SystemSource>& row) { return std::string(row.param.name); });

TEST_P(SeedSource, RunsStartedTogetherDrawFromTheSystemsSourceNotTheClock) {
  constexpr int kRuns = 8;
  TempDir dir;
  std::string command;
  for (int i = 0; i < kRuns; ++i)
    command += GetParam().environment + positions_test::Quoted(e2e::Binary()) +
               " --print-seed -f number 2>" +
               positions_test::Quoted((dir.path() / std::to_string(i)).string()) + " >/dev/null & ";
  command += "wait";
  std::int64_t before, after;
  do {  // a run across midnight has no bracket to check
    before = MillisecondOfDay();
    e2e::Output({"sh", "-c", command});
    after = MillisecondOfDay();
  } while (after < before);
  std::set<std::string> seeds;
  for (int i = 0; i < kRuns; ++i) {
    positions_test::Ran ran;
    ran.code = 0;
    ran.err = ReadFileBytes(dir.path() / std::to_string(i));
    const std::string seed = SeedOf(ran);
    ASSERT_NE(seed, "");
    seeds.insert(seed);
    const auto value = std::stoll(seed);
    EXPECT_FALSE(value >= before && value <= after) << "seed " << seed << " is the clock's";
  }
  EXPECT_EQ(seeds.size(), static_cast<std::size_t>(kRuns));
}

TEST(Selection, DistinctNeverRepeatsAndWith960IsAnOrderOfAll) {
  const auto all = Lines(SucceedingOutput({"--distinct", "-n", "960", "-f", "number", "-s", "5"}));
  ASSERT_EQ(all.size(), 960u);
  EXPECT_EQ(std::set<std::string>(all.begin(), all.end()).size(), 960u);
  EXPECT_NE(all, Lines(SucceedingOutput({"--all", "-f", "number"})));
  const auto rest =
      Lines(SucceedingOutput({"--distinct", "-n", "959", "--exclude", "518", "-f", "number"}));
  ASSERT_EQ(rest.size(), 959u);
  EXPECT_EQ(std::set<std::string>(rest.begin(), rest.end()).size(), 959u);
  EXPECT_EQ(std::count(rest.begin(), rest.end(), "518"), 0);
}

TEST(Selection, ExcludeKeepsRandomDrawsOffTheNumbers) {
  std::string but_three;  // leaves 1, 2 and 3
  for (int n = 0; n < 960; ++n)
    if (n < 1 || n > 3) but_three.append(but_three.empty() ? "" : ",").append(std::to_string(n));
  const auto drawn =
      Lines(SucceedingOutput({"-n", "300", "--exclude", but_three, "-f", "number", "-s", "9"}));
  ASSERT_EQ(drawn.size(), 300u);
  EXPECT_EQ(std::set<std::string>(drawn.begin(), drawn.end()),
            (std::set<std::string>{"1", "2", "3"}));
}

TEST(HelpAndVersion, ExitZeroOnStandardOutput) {
  const auto help = RunPositions({"--help"});
  EXPECT_EQ(help.code, 0);
  EXPECT_EQ(help.out.rfind("Usage: quorvale-positions [OPTION]...\n", 0), 0u);
  for (const char* option :
       {"--count", "--number", "--all", "--seed", "--print-seed", "--distinct", "--exclude",
        "--format", "--shredder", "--event", "--statement", "--reveal", "--help", "--version"})
    EXPECT_NE(help.out.find(option), std::string::npos) << option;
  EXPECT_EQ(RunPositions({"-h"}).out, help.out);
  const auto version = RunPositions({"--version"});
  EXPECT_EQ(version.code, 0);
  EXPECT_EQ(version.out.rfind(std::string("quorvale-positions ") + quorvale::kVersion + "\n", 0),
            0u);
  EXPECT_NE(version.out.find(quorvale::kCopyright), std::string::npos);
  EXPECT_NE(version.out.find("MIT licence"), std::string::npos);
  // Where an install keeps the licence's text: no install has a file named LICENSE.
  EXPECT_NE(version.out.find("share/doc/quorvale/copyright under the install prefix"),
            std::string::npos);
  EXPECT_NE(version.out.find("LICENSE.txt beside the Windows programs"), std::string::npos);
}

// Every option's description starts in one column, also where the option and its value
// are too long to leave room before it: then the description starts on the next line.
TEST(HelpAndVersion, TheOptionsDescriptionsStartInOneColumn) {
  constexpr std::size_t kColumn = 23;
  std::istringstream help(RunPositions({"--help"}).out);
  int options = 0;
  for (std::string line; std::getline(help, line) && line != "Examples:";) {
    if (line.rfind("  -", 0) != 0 && line.rfind("      --", 0) != 0) {
      // A description's further line: in the column, or the format names' list right of it.
      if (line.rfind(" ", 0) == 0) {
        EXPECT_GE(line.find_first_not_of(' '), kColumn) << line;
      }
      continue;
    }
    ++options;
    const std::size_t gap = line.find("  ", line.find('-'));
    if (gap == std::string::npos) continue;  // the description on the next line
    EXPECT_EQ(line.find_first_not_of(' ', gap), kColumn) << line;
  }
  EXPECT_EQ(options, 19);
}

// The help and the version are read on a terminal of 80 columns: a longer line wraps
// mid-word there.
TEST(HelpAndVersion, EveryLineFitsEightyColumns) {
  for (const char* option : {"--help", "--version"}) {
    std::istringstream text(RunPositions({option}).out);
    for (std::string line; std::getline(text, line);)
      EXPECT_LE(line.size(), 80u) << option << ": " << line;
  }
}

}  // namespace
