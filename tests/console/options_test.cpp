/*
 * Runs quorvale-positions with whole command lines and compares what it writes and its exit code
 * with exact expectations. Most cases are rows of two tables: a Refused row expects one message,
 * no output and code 2, an Accepted row expects its records, a silent standard error and code 0.
 * The tests beside them cover inputs that are built in a loop or need several lines of a PGN game
 * checked. Messages are compared byte for byte, so a reworded message in the program needs its
 * rows here changed as well.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run_program.h"

namespace {

using positions_test::RunPositions;

// The second and last line of each refusal; its own line end is included, so the tests add one
// only after the first line.
constexpr const char* kTry = "Try 'quorvale-positions --help'.\n";

// One refusal. Where a letter from a to f or a digit follows a \x escape, the rows split the
// literal in two, because a hex escape takes in every hex digit after it: "\x90" directly followed
// by "count" would read the c as part of the number.
struct Refused {
  std::vector<std::string> arguments;
  // Names the option as it was typed, so -n and --count have messages of their own for the same
  // fault.
  const char* line;  // the first line on standard error, after "quorvale-positions: "
};

// Instantiated twice below, as Table and as Escaped, so both sets of rows go through the same
// three checks.
class RefusedCommandLines : public testing::TestWithParam<Refused> {};

// A refused command line names the option and what it accepts, points to --help,
// writes nothing on standard output and exits 2.
TEST_P(RefusedCommandLines, SayWhyOnStandardErrorAndExit2) {
  const auto ran = RunPositions(GetParam().arguments);
  // Compares the whole of standard error, so an extra warning or a third line fails as surely as a
  // wrong word.
  EXPECT_EQ(ran.err, std::string("quorvale-positions: ") + GetParam().line + "\n" + kTry);
  // A refused run must not have begun its records, or a pipeline would take part of an answer for
  // a whole one.
  EXPECT_EQ(ran.out, "");
  EXPECT_EQ(ran.code, 2);
}

// Many rows sit one step past a limit: 4294967296 is 2^32, 960 follows the last position, and
// 2027.02.29 is missing from a year that is no leap year. With 518 excluded, --distinct has 959
// positions left, so a count of 960 is too many. A half of a surrogate pair written alone as three
// bytes gets the surrogate message, while two halves in a row are reported as bytes that are no
// UTF-8. One expected date ends in \? because two question marks and a quote form a trigraph.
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
                "--format takes number, arrangement, fen, epd, pgn, listing, diagram, svg or pdf, "
                "not "
                "'xml'"},
        Refused{{"-f", "FEN"},
                "-f takes number, arrangement, fen, epd, pgn, listing, diagram, svg or pdf, not "
                "'FEN'"},
        Refused{{"-f", "SVG"},
                "-f takes number, arrangement, fen, epd, pgn, listing, diagram, svg or pdf, not "
                "'SVG'"},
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
        Refused{{"--event", "Club", "--format", "fen"},
                "--event is for --format pgn, svg or pdf only"},
        Refused{{"--event", "Club"}, "--event is for --format pgn, svg or pdf only"},
        Refused{{"--format", "pgn", "--event", "a\tb"},
                "--event takes a name without control characters, not control characters"},
        // A name goes into a PGN tag and onto terminals: no C1 control (NEL, CSI), no
        // bidirectional control and no line or paragraph separator either.
        Refused{{"--format", "pgn", "--event",
                 "a\xC2\x85"
                 "b"},
                "--event takes a name without control characters, not control characters"},
        Refused{{"--format", "pgn", "--event",
                 "\xC2\x9B"
                 "31mred"},
                "--event takes a name without control characters, not control characters"},
        Refused{{"--format", "pgn", "--event",
                 "Open \xE2\x80\xAE"
                 "nepO"},
                "--event takes a name without control characters, not control characters"},
        Refused{{"--format", "pgn", "--event",
                 "\xD8\x9C"
                 "a"},
                "--event takes a name without control characters, not control characters"},
        Refused{{"--format", "pgn", "--event", "a\xE2\x81\xA9"},
                "--event takes a name without control characters, not control characters"},
        Refused{{"--format", "pgn", "--event", "line\xE2\x80\xA8two"},
                "--event takes a name without control characters, not control characters"},
        // PGN's 255 for a tag's string, counted in bytes: 128 two-byte letters are 256.
        Refused{{"--format", "pgn", "--event", std::string(256, 'x')},
                "--event takes a name of at most 255 bytes of UTF-8, not 256"},
        Refused{{"--format", "pgn",
                 "--event=" +
                     [] {
                       std::string e;
                       // A limit that counted characters would let this name through, since 128 is
                       // well below 255.
                       for (int i = 0; i < 128; ++i) e += "\xC3\xA9";
                       return e;
                     }()},
                "--event takes a name of at most 255 bytes of UTF-8, not 256"},
        // Bytes that are no UTF-8 are no Unicode text, as Windows refuses an unpaired
        // surrogate, whichever word holds them and before any option is read.
        Refused{{"--format", "pgn", "--event",
                 "a\xFF"
                 "b"},
                "argument 4 is no Unicode text: it holds a byte that is no UTF-8"},
        Refused{{"--format", "pgn", "--event", "\xC0\xAF"},
                "argument 4 is no Unicode text: it holds a byte that is no UTF-8"},
        Refused{{"--cou", "\xE9t\xE9"},
                "argument 2 is no Unicode text: it holds a byte that is no UTF-8"},
        Refused{{"--format", "pgn", "--event", "a\xED\xA0\x80"},
                "argument 4 is no Unicode text: it holds an unpaired surrogate"},
        Refused{{"--event", "\xED\xA0\xBD\xED\xB8\x80"},
                "argument 2 is no Unicode text: it holds a byte that is no UTF-8"},
        Refused{{"--shredder", "--format", "number"},
                "--shredder is for --format fen, epd or pgn only"},
        Refused{{"--number", "312", "--format", "svg", "--shredder"},
                "--shredder is for --format fen, epd or pgn only"},
        Refused{{"--all", "--format=diagram", "--date", "2027.01.09"},
                "--date is for --format pgn, svg or pdf only"},
        Refused{{"--site", "Bern", "--format", "epd"},
                "--site is for --format pgn, svg or pdf only"},
        Refused{{"--first-round", "10"}, "--first-round is for --format pgn, svg or pdf only"},
        Refused{{"--paper", "letter", "--format", "svg"}, "--paper is for --format pdf only"},
        Refused{{"--per-page", "1", "--format", "pgn"}, "--per-page is for --format pdf only"},
        Refused{{"--format", "pdf", "--paper", "A4"}, "--paper takes a4 or letter, not 'A4'"},
        Refused{{"--format", "pdf", "--per-page", "2"}, "--per-page takes 1, 4 or 9, not '2'"},
        Refused{{"--format", "pgn", "--first-round", "0"},
                "--first-round takes a whole number from 1 to 4294967295, not '0'"},
        // PGN's form of a date, and a day the month has.
        Refused{{"--format", "pgn", "--date", "2027-01-09"},
                "--date takes a date as PGN writes it, YYYY.MM.DD, not '2027-01-09'"},
        Refused{{"--format", "pgn", "--date", "2027.1.9"},
                "--date takes a date as PGN writes it, YYYY.MM.DD, not '2027.1.9'"},
        Refused{{"--format", "svg", "--date", "2027.13.01"},
                "--date takes a date as PGN writes it, YYYY.MM.DD, not '2027.13.01'"},
        Refused{{"--format", "pdf", "--date", "2027.02.29"},
                "--date takes a date as PGN writes it, YYYY.MM.DD, not '2027.02.29'"},
        Refused{{"--format", "pgn", "--date", "2027.04.31"},
                "--date takes a date as PGN writes it, YYYY.MM.DD, not '2027.04.31'"},
        Refused{{"--format", "pgn", "--date", "????.??.??"},
                "--date takes a date as PGN writes it, YYYY.MM.DD, not '????.??.?\?'"},
        // The site follows the event's rules.
        Refused{{"--format", "pgn", "--site", "a\nb"},
                "--site takes a place without control characters, not control characters"},
        Refused{{"--format", "svg", "--site", std::string(256, 'x')},
                "--site takes a name of at most 255 bytes of UTF-8, not 256"},
        // The PDF's fonts show Windows-1252 alone: what else a name holds is named.
        Refused{{"--format", "pdf", "--event",
                 "Open \xE4\xB8\xAD"
                 "a"},
                "--event takes with --format pdf the characters of Windows-1252 only, not "
                "U+4E2D"},
        Refused{{"--format", "pdf", "--site", "\xF0\x9F\x8F\x86"},
                "--site takes with --format pdf the characters of Windows-1252 only, not "
                "U+1F3C6"},
        Refused{{"--format", "pdf", "--all", "--exclude", "1", "--event",
                 "\xC5\x81\xC3\xB3"
                 "d\xC5\xBA"},
                "--event takes with --format pdf the characters of Windows-1252 only, not "
                "U+0141"},
        Refused{{"--format", "pdf", "--count", "100001"},
                "--format pdf takes at most 100000 positions, not 100001"},
        Refused{{"--distinct", "-n", "961"},
                "--count with --distinct takes a whole number from 1 to 960 (the positions not "
                "excluded), not '961'"},
        Refused{{"--distinct", "-n", "960", "--exclude", "518"},
                "--count with --distinct takes a whole number from 1 to 959 (the positions not "
                "excluded), not '960'"}));

// A message quotes a word with its controls escaped, so it stays two lines and no
// terminal takes a word for an order: a title escape, a line break, a carriage return,
// a C1 CSI, a change of direction.
INSTANTIATE_TEST_SUITE_P(
    Escaped, RefusedCommandLines,
    testing::Values(
        Refused{{"--count", "\x1B]0;title\x07"},
                "--count takes a whole number from 1 to 4294967295, not '\\x1b]0;title\\x07'"},
        Refused{{"--count", "1\n2"},
                "--count takes a whole number from 1 to 4294967295, not '1\\n2'"},
        Refused{{"-f", "pgn\r"},
                "-f takes number, arrangement, fen, epd, pgn, listing, diagram, svg or pdf, not "
                "'pgn\\r'"},
        Refused{{"--number", "\t5,\x01"},
                "--number takes position numbers from 0 to 959, separated by commas, not "
                "'\\t5,\\x01'"},
        Refused{{"5\xC2\x9B"}, "unexpected argument '5\\u009b': the program takes options only"},
        Refused{{"--", "\n"}, "unexpected argument '\\n': the program takes options only"},
        Refused{{"--cou\xE2\x80\xAE"
                 "nt"},
                "unknown option '--cou\\u202ent'"},
        Refused{{"-\x1B"}, "unknown option '-\\x1b'"},
        // A short option's letter is a whole character, however many bytes it takes.
        Refused{{"-\xC3\xA9"
                 "5"},
                "unknown option '-\xC3\xA9'"}));

// A plain TEST may share the suite's name, because the instantiated cases run under the prefixes
// Table/ and Escaped/.
TEST(RefusedCommandLines, ExcludingAllPositionsIsRefused) {
  std::string all;
  // Builds "0,1,...,959", with a comma before each number except the first.
  for (int n = 0; n < 960; ++n) all.append(n > 0 ? "," : "").append(std::to_string(n));
  // Both ways of choosing positions are tried, since --exclude filters random draws and --all
  // alike, and neither has a position left to write. The first element names its type because the
  // type of the loop's list is deduced from it; the second can then be bare braces.
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"--exclude", all}, {"--all", "--exclude", all}}) {
    const auto ran = RunPositions(arguments);
    // The limit of 959 leaves at least one position, without which a random draw could never find
    // a number to accept.
    EXPECT_EQ(ran.err,
              std::string("quorvale-positions: --exclude takes at most 959 of the 960 positions, "
                          "not all of them\n") +
                  kTry);
    EXPECT_EQ(ran.code, 2);
  }
}

// One command line that must succeed, with its complete standard output, line ends included.
struct Accepted {
  std::vector<std::string> arguments;
  const char* out;
};

class AcceptedCommandLines : public testing::TestWithParam<Accepted> {};

TEST_P(AcceptedCommandLines, WriteTheirRecordsAndExit0) {
  const auto ran = RunPositions(GetParam().arguments);
  EXPECT_EQ(ran.out, GetParam().out);
  // A successful run says nothing here, so a notice added to ordinary runs would show up as a
  // failure.
  EXPECT_EQ(ran.err, "");
  EXPECT_EQ(ran.code, 0);
}

// The rows with seed 7 spell one request in three ways and must print the same three arrangements,
// which also pins what that seed draws. Any change to the generator or to how a position uses its
// draws therefore shows here. "0,959,0" comes back in the order given with its repeat, and 007 is
// read as 7. In the row with two -f options the later one wins, and a closing "--" with nothing
// after it is accepted.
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

// A name at the edges of the rules goes into the Event tag as given, one byte or one
// control further is refused: 255 bytes however many characters they are; the
// no-break space just above the C1 controls, and the joiners that scripts need, are no
// controls.
TEST(EventNames, AtTheEdgesOfTheRulesGoIntoTheEventTagAsGiven) {
  std::string japanese;
  // 85 characters of three bytes each make 255, exactly the limit; the "x" added in a later row
  // makes 256 bytes of only 86 characters.
  for (int i = 0; i < 85; ++i) japanese += "\xE6\x9D\xB1";  // 255 bytes
  // Rows come in pairs around an edge. C2 9F is U+009F, the last C1 control, and C2 A0 is U+00A0,
  // the character right after it. The Arabic name is taken with the joiners U+200D and U+200C, but
  // refused with U+200F, which is a direction mark.
  const struct {
    std::string event;
    // Whether the program accepts the name; it selects which of the two sets of checks below
    // applies.
    bool taken;
  } names[] = {
      {std::string(255, 'x'), true},
      {std::string(256, 'x'), false},
      {japanese, true},
      {japanese + "x", false},
      {"a\xC2\xA0"
       "b",
       true},
      {"a\xC2\x9F"
       "b",
       false},
      {"\xD8\xB9\xD8\xB1\xD8\xA8\xD9\x8A \xE2\x80\x8D\xE2\x80\x8C", true},
      {"\xD8\xB9\xD8\xB1\xD8\xA8\xD9\x8A \xE2\x80\x8F", false},
  };
  for (const auto& name : names) {
    // Adds the name to each failure report, since the rows have no names of their own.
    SCOPED_TRACE(name.event);
    const auto ran = RunPositions({"--number", "518", "-f", "pgn", "--event", name.event});
    if (name.taken) {
      // The names in these rows hold no quote or backslash, so they can be compared unescaped. The
      // call to at() throws when there is no output, which fails the test instead of reading past
      // the end.
      EXPECT_EQ(positions_test::Lines(ran.out).at(0), "[Event \"" + name.event + "\"]");
      EXPECT_EQ(ran.err, "");
      EXPECT_EQ(ran.code, 0);
    } else {
      // Standard error is left out here; the wording of both refusals is fixed by rows of the
      // Refused table.
      EXPECT_EQ(ran.out, "");
      EXPECT_EQ(ran.code, 2);
    }
  }
}

// The event's details reach every game's tags, escaped as the Event is, and a later
// sheet counts its rounds on from --first-round.
TEST(EventDetails, GoIntoEveryGamesTagsAndTheRoundsCountOn) {
  // 2028 is a leap year, so its 29 February is taken, the counterpart of the refused 2027.02.29.
  // The quotes in the site must come out with a backslash before each.
  const auto ran =
      RunPositions({"--number", "518,312", "-f", "pgn", "--event", "Open", "--site",
                    "Bern \"Kursaal\"", "--date", "2028.02.29", "--first-round", "10"});
  // Stops here on a failed run and shows the program's own message, as the line checks below would
  // only report missing lines.
  ASSERT_EQ(ran.code, 0) << ran.err;
  const auto lines = positions_test::Lines(ran.out);
  ASSERT_GE(lines.size(), 20u);
  // Each game fills 13 lines, blank ones included, so the second begins at index 13. A tag added
  // to or dropped from the games moves this offset and the index 16 used below.
  for (const std::size_t game : {0u, 13u}) {
    SCOPED_TRACE(game);
    EXPECT_EQ(lines.at(game), "[Event \"Open\"]");
    EXPECT_EQ(lines.at(game + 1), "[Site \"Bern \\\"Kursaal\\\"\"]");
    EXPECT_EQ(lines.at(game + 2), "[Date \"2028.02.29\"]");
  }
  EXPECT_EQ(lines.at(3), "[Round \"10\"]");
  // Index 16 is 13 + 3, the Round tag of the second game, which must be one above --first-round.
  EXPECT_EQ(lines.at(16), "[Round \"11\"]");
  // Without them the tags stay PGN's unknowns.
  const auto plain = positions_test::Lines(RunPositions({"--number", "518", "-f", "pgn"}).out);
  // A run without the options must still write these tags, with question marks for the unknown
  // place and date and with rounds that start at 1.
  EXPECT_EQ(plain.at(1), "[Site \"?\"]");
  EXPECT_EQ(plain.at(2), "[Date \"????.??.??\"]");
  EXPECT_EQ(plain.at(3), "[Round \"1\"]");
}

}  // namespace
