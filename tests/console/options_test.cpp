/*
 * Runs the quorvale-positions program on short command lines and compares what it writes and its
 * exit code with exact expectations. Two tables drive the work: one holds command lines that must
 * be refused with a given message, the other holds command lines that must print given records. A
 * parameterised test takes one row at a time, hands its words to RunPositions and checks both
 * streams and the code. A separate test covers an exclusion list too long to write out as a row.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run_program.h"

namespace {

using positions_test::RunPositions;

// The second and last line of a refusal; it carries its own line end, so the comparisons add none
// after it.
constexpr const char* kTry = "Try 'quorvale-positions --help'.\n";

// One row of the refusal table. The arguments leave out the program's name, and each is quoted as
// one shell word, so an empty string or " 5" reaches the program unchanged.
struct Refused {
  std::vector<std::string> arguments;
  const char* line;  // the first line on standard error, after "quorvale-positions: "
};

class RefusedCommandLines : public testing::TestWithParam<Refused> {};

// A refused command line names the option and what it accepts, points to --help,
// writes nothing on standard output and exits 2.
TEST_P(RefusedCommandLines, SayWhyOnStandardErrorAndExit2) {
  const auto ran = RunPositions(GetParam().arguments);
  // Comparing the whole stream, not searching in it, also fails on a second complaint or a missing
  // line end.
  EXPECT_EQ(ran.err, std::string("quorvale-positions: ") + GetParam().line + "\n" + kTry);
  EXPECT_EQ(ran.out, "");
  EXPECT_EQ(ran.code, 2);
}

// Numeric rows sit just outside the limits: 0 and 4294967296 for a count from 1 to 4294967295. A
// bad value is reported under the spelling used, -n or --count, but the --distinct limit always
// speaks of --count. That limit is 960 less the excluded positions, so excluding 518 leaves 959
// and a count of 960 is refused. The literal before "count" is split because c is a hexadecimal
// digit and would otherwise be read as part of the \x90 escape.
INSTANTIATE_TEST_SUITE_P(
    Table, RefusedCommandLines,
    testing::Values(
        Refused{{"--count", "abc"}, "--count takes a whole number from 1 to 4294967295, not 'abc'"},
        Refused{{"--count", "-1"}, "--count takes a whole number from 1 to 4294967295, not '-1'"},
        Refused{{"--count=0"}, "--count takes a whole number from 1 to 4294967295, not '0'"},
        Refused{{"-n4294967296"}, "-n takes a whole number from 1 to 4294967295, not '4294967296'"},
        Refused{{"-n", "+5"}, "-n takes a whole number from 1 to 4294967295, not '+5'"},
        Refused{{"--count"}, "--count needs a value: a whole number from 1 to 4294967295"},
        Refused{{"--seed", "4294967296"},
                "--seed takes a whole number from 0 to 4294967295, not '4294967296'"},
        Refused{{"-s", " 5"}, "-s takes a whole number from 0 to 4294967295, not ' 5'"},
        Refused{{"--number", "960"},
                "--number takes position numbers from 0 to 959, separated by commas, not '960'"},
        Refused{{"--number=1,,2"},
                "--number takes position numbers from 0 to 959, separated by commas, not '1,,2'"},
        Refused{{"--number", ""},
                "--number takes position numbers from 0 to 959, separated by commas, not ''"},
        Refused{{"--exclude", "518,x"},
                "--exclude takes position numbers from 0 to 959, separated by commas, not "
                "'518,x'"},
        Refused{{"--format", "xml"},
                "--format takes number, arrangement, fen, epd, pgn, listing, diagram or svg, not "
                "'xml'"},
        Refused{{"-f", "FEN"},
                "-f takes number, arrangement, fen, epd, pgn, listing, diagram or svg, not 'FEN'"},
        Refused{{"-f", "SVG"},
                "-f takes number, arrangement, fen, epd, pgn, listing, diagram or svg, not 'SVG'"},
        // Only ASCII digits are digits, and only the ASCII hyphen-minus begins an option.
        Refused{{"--count", "\xEF\xBC\x95"},
                "--count takes a whole number from 1 to 4294967295, not '\xEF\xBC\x95'"},
        Refused{{"--number", "\xD9\xA5\xD9\xA1\xD9\xA8"},
                "--number takes position numbers from 0 to 959, separated by commas, not "
                "'\xD9\xA5\xD9\xA1\xD9\xA8'"},
        Refused{{"\xEF\xBC\x8Dn", "3"},
                "unexpected argument '\xEF\xBC\x8Dn': the program takes options only"},
        Refused{{"\xE2\x80\x90\xE2\x80\x90"
                 "count",
                 "2"},
                "unexpected argument '\xE2\x80\x90\xE2\x80\x90"
                "count': the program takes options only"},
        Refused{{"--cou", "5"}, "unknown option '--cou'"}, Refused{{"-x"}, "unknown option '-x'"},
        Refused{{"-hn5"}, "unknown option '-hn5'"}, Refused{{"--all=yes"}, "--all takes no value"},
        Refused{{"518"}, "unexpected argument '518': the program takes options only"},
        Refused{{"--", "--all"}, "unexpected argument '--all': the program takes options only"},
        Refused{{"--all", "--count", "3"},
                "--all cannot be combined with --count, which is for random positions"},
        Refused{{"--number", "1", "--seed", "3"},
                "--number cannot be combined with --seed, which is for random positions"},
        Refused{{"--all", "--print-seed"},
                "--all cannot be combined with --print-seed, which is for random positions"},
        Refused{{"--number", "1", "--distinct"},
                "--number cannot be combined with --distinct, which is for random positions"},
        Refused{{"--number", "1", "--all"}, "--number and --all cannot be combined"},
        Refused{{"--number", "1", "--exclude", "2"},
                "--exclude cannot be combined with --number; it filters random positions and "
                "--all"},
        Refused{{"--event", "Club", "--format", "fen"}, "--event is for --format pgn only"},
        Refused{{"--event", "Club"}, "--event is for --format pgn only"},
        Refused{{"--format", "pgn", "--event", "a\tb"},
                "--event takes a name without control characters, not control characters"},
        Refused{{"--shredder", "--format", "number"},
                "--shredder is for --format fen, epd or pgn only"},
        Refused{{"--number", "312", "--format", "svg", "--shredder"},
                "--shredder is for --format fen, epd or pgn only"},
        Refused{{"--all", "--format=svg", "--event", "Club"}, "--event is for --format pgn only"},
        Refused{{"--distinct", "-n", "961"},
                "--count with --distinct takes a whole number from 1 to 960 (the positions not "
                "excluded), not '961'"},
        Refused{{"--distinct", "-n", "960", "--exclude", "518"},
                "--count with --distinct takes a whole number from 1 to 959 (the positions not "
                "excluded), not '960'"}));

// Stands outside the table because its argument is built in a loop. The table's tests run under
// the suite name Table/RefusedCommandLines, so this plain TEST can share the fixture's name
// without a clash.
TEST(RefusedCommandLines, ExcludingAllPositionsIsRefused) {
  std::string all;
  // Gives "0,1,...,959". The comma goes before every number but the first, since an empty item, as
  // in '1,,2', is refused with a different message.
  for (int n = 0; n < 960; ++n) all.append(n > 0 ? "," : "").append(std::to_string(n));
  // Random drawing and --all must both refuse, as neither has a position left. The first element
  // spells out its type because the loop's element type can't be deduced from nested braces alone.
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"--exclude", all}, {"--all", "--exclude", all}}) {
    const auto ran = RunPositions(arguments);
    EXPECT_EQ(ran.err,
              std::string("quorvale-positions: --exclude takes at most 959 of the 960 positions, "
                          "not all of them\n") +
                  kTry);
    EXPECT_EQ(ran.code, 2);
  }
}

// One row of the accepted table; the expected output is the complete text, including the last
// record's line end.
struct Accepted {
  std::vector<std::string> arguments;
  const char* out;
};

class AcceptedCommandLines : public testing::TestWithParam<Accepted> {};

// Standard error must stay empty, so a warning beside correct records fails the test too.
TEST_P(AcceptedCommandLines, WriteTheirRecordsAndExit0) {
  const auto ran = RunPositions(GetParam().arguments);
  EXPECT_EQ(ran.out, GetParam().out);
  EXPECT_EQ(ran.err, "");
  EXPECT_EQ(ran.code, 0);
}

// Values of a repeated --number add up, giving 1 and 2, while for -f the last one wins. A list
// keeps its order and duplicates, as 0,959,0 shows, and 007 is read as 7. The three rows with seed
// 7 expect identical records from different spellings, so they also pin what that seed draws: a
// change to the random sequence breaks them all.
INSTANTIATE_TEST_SUITE_P(
    Table, AcceptedCommandLines,
    testing::Values(
        // Every way of giving a value, and the last of a repeated option counts.
        Accepted{{"--number", "518", "--format", "number"}, "518\n"},
        Accepted{{"--number=518", "--format=arrangement"}, "RNBQKBNR\n"},
        Accepted{{"--number", "0,959,0", "-f", "number"}, "0\n959\n0\n"},
        Accepted{{"--number=007", "-fnumber"}, "7\n"},
        Accepted{{"--number", "1", "--number", "2", "-f", "number"}, "1\n2\n"},
        Accepted{{"-s", "7", "-n", "3", "-f", "number", "-f", "arrangement", "--"},
                 "BNQRKNRB\nBBNRKQNR\nRNQKNBBR\n"},
        Accepted{{"-s7", "-n3", "-farrangement"}, "BNQRKNRB\nBBNRKQNR\nRNQKNBBR\n"},
        Accepted{{"--seed=7", "--count=3", "--format", "arrangement"},
                 "BNQRKNRB\nBBNRKQNR\nRNQKNBBR\n"}));

}  // namespace
