/*
 * Checks the public draw from outside: it runs quorvale-positions on a statement and a reveal and
 * holds the output against numbers got by other means. The Recipe cases cut the shell script out
 * of the README, run it on the same inputs and demand the same numbers, so the two cannot drift
 * apart unnoticed. The Draw tests pin single rules, such as rejected values, the trimming of the
 * reveal and the tags in PGN games, and BadDraws compares refusals word for word. The program
 * takes a statement as a path, so texts of the tests' own are first written to a temporary folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "run_program.h"

namespace {

using positions_test::RunPositions;
using positions_test::SucceedingOutput;

const std::string kSource = QUORVALE_SOURCE_DIR;
// Built from kSource, which has to stay above it: the namespace-scope objects of one file are
// initialized in the order of their definitions.
const std::string kExample = kSource + "/docs/draw-statement.txt";
// The nine rounds spelled out in TheReadmesExampleHashAndRounds hold for this exact text with the
// example file; one byte changed in either gives other digests.
constexpr const char* kExampleReveal =
    "5c3d9e0f6a2b47c18e9d3f0a6b1c2d4e5f60718293a4b5c6d7e8f90a1b2c3d4e";

// A statement of the kind organisers write in a word processor on Windows: UTF-8 with
// accents, a dash and CR LF line ends, all of which are hashed as they are.
constexpr const char* kWindowsStatement =
    "Échecs 960 — Open de Zürich 2027\r\nRondes 1–7, la 518 exclue.\r\n"
    "Tirage : loterie suisse du 9 janvier.\r\n";

// Found with sha256sum: candidate 0 of this statement and reveal is a rejected value.
constexpr const char* kRejectingStatement = "Quorvale test statement\n";
// Works only together with kRejectingStatement: both go into each hash, so a change to either
// loses the rejected first value that a Recipe case and a Draw test rely on.
constexpr const char* kRejectingReveal = "reveal 25";

// The fenced block of the README that begins with the recipe's usage line, as printed.
std::string ReadmeRecipe() {
  const std::string readme = ReadFileBytes(kSource + "/README.md");
  const std::string start = "```sh\n# sh check-draw.sh ";
  const std::size_t at = readme.find(start);
  if (at == std::string::npos) return "";
  // Skips the six characters of the opening fence and its line end, so the script begins at its
  // usage line, which sh takes for a comment.
  const std::size_t body = at + 6;
  // The + 1 keeps the line end before the closing fence, so the script's last line is complete.
  return readme.substr(body, readme.find("\n```\n", body) + 1 - body);
}

// One draw told twice, as options for the program and as words for the script. Both must mean the
// same draw: "--count 9 --distinct --exclude 518" is "9 distinct 518".
struct RecipeCase {
  const char* name;
  std::string statement;  // the file's bytes; empty for the README's example file
  std::string reveal;
  std::vector<std::string> options;  // beside the statement and the reveal
  std::vector<std::string> recipe;   // COUNT distinct|repeats EXCLUDED...
};

// The range, both ends included, as one --exclude value: 0 to 2 gives "0,1,2", and a `from` above
// `to` gives an empty text.
std::string Numbers(int from, int to) {
  std::string list;
  for (int n = from; n <= to; ++n) {
    if (!list.empty()) list += ',';
    list += std::to_string(n);
  }
  return list;
}

// The script takes each excluded number as a word of its own, so they are appended one by one
// after the count and the mode.
std::vector<std::string> RecipeExcluding(int from, int to, std::vector<std::string> head) {
  for (int n = from; n <= to; ++n) head.push_back(std::to_string(n));
  return head;
}

// Each case strains another part of the script. The second reveal holds a percent sign and a
// backslash with an n, which printf would rewrite if it were used as the format. With 0 to 899
// excluded only 60 numbers are left, so most candidates are refused yet still use up their
// counters; the last free number alone takes 960 accepted candidates on average. The count given
// to the script for --all is what the exclusions leave: 960 - 900 = 60 and 960 - 1 = 959.
const RecipeCase kRecipeCases[] = {
    {"Example",
     "",
     kExampleReveal,
     {"--count", "9", "--distinct", "--exclude", "518"},
     {"9", "distinct", "518"}},
    {"WindowsTextWithRepeats",
     kWindowsStatement,
     "Loterie 2027-01-09 : 3 14 15 92 — 65% \\n",
     {"--count", "40"},
     {"40", "repeats"}},
    {"FirstCandidateRejected",
     kRejectingStatement,
     kRejectingReveal,
     {"--count", "3"},
     {"3", "repeats"}},
    {"AllLeftOfSixty",
     kWindowsStatement,
     "x",
     {"--all", "--exclude", Numbers(0, 899)},
     RecipeExcluding(0, 899, {"60", "distinct"})},
    {"AllButOrdinaryChess",
     kRejectingStatement,
     "drand 12345",
     {"--all", "--exclude", "518"},
     {"959", "distinct", "518"}},
};

class Recipe : public testing::TestWithParam<RecipeCase> {};

// The README's shell recipe, with sha256sum and sh alone, draws what the program draws.
TEST_P(Recipe, GivesTheProgramsNumbers) {
  const RecipeCase& c = GetParam();
  TempDir dir;
  const std::string recipe = ReadmeRecipe();
  ASSERT_NE(recipe, "") << "no recipe in the README";
  WriteFileBytes(dir / "check-draw.sh", recipe);
  std::string statement = kExample;
  if (!c.statement.empty()) {
    statement = (dir / "statement.txt").string();
    WriteFileBytes(statement, c.statement);
  }
  std::vector<std::string> program = {"--statement", statement, "--reveal",
                                      c.reveal,      "-f",      "number"};
  program.insert(program.end(), c.options.begin(), c.options.end());
  std::vector<std::string> shell = {"sh", (dir / "check-draw.sh").string(), statement, c.reveal};
  shell.insert(shell.end(), c.recipe.begin(), c.recipe.end());
  int code = -1;
  const std::string by_hand = e2e::Output(shell, &code, true);
  EXPECT_EQ(code, 0);
  const std::string drawn = SucceedingOutput(program);
  // Without this, two empty outputs would pass as equal.
  EXPECT_NE(drawn, "");
  EXPECT_EQ(by_hand, drawn);
}

INSTANTIATE_TEST_SUITE_P(Readme, Recipe, testing::ValuesIn(kRecipeCases),
                         [](const auto& recipe_case) { return recipe_case.param.name; });

// What the README says of its example is what the program writes.
TEST(Draw, TheReadmesExampleHashAndRounds) {
  const std::string readme = ReadFileBytes(kSource + "/README.md");
  const std::string hash = SucceedingOutput({"--statement", kExample});
  // 64 hex digits and the line end; the calls to substr below count on this length.
  ASSERT_EQ(hash.size(), 65u);
  EXPECT_NE(readme.find(hash.substr(0, 64)), std::string::npos);
  EXPECT_EQ(hash, e2e::Output({"sha256sum", kExample}).substr(0, 64) + "\n");
  EXPECT_EQ(SucceedingOutput({"--statement", kExample, "--reveal", kExampleReveal, "--count", "9",
                              "--distinct", "--exclude", "518", "-f", "number"}),
            "135\n112\n424\n435\n566\n934\n225\n938\n143\n");
  // The line break is part of the text looked for, so rewrapping this README paragraph fails the
  // test even with the numbers unchanged.
  EXPECT_NE(readme.find("135, 112, 424, 435, 566, 934, 225, 938\nand 143"), std::string::npos);
}

// Candidate 0 is rejected (0xff7e); 1 to 3 are 0xc7e4, 0xb5f4 and 0x3d57 (sha256sum's).
TEST(Draw, ARejectedValueIsPassedOverAndUsesUpItsCounter) {
  TempDir dir;
  WriteFileBytes(dir / "s.txt", kRejectingStatement);
  // 0xff7e is 65406, not below 65280, so candidate 0 gives nothing; taken by mistake it would
  // print 126. The three that follow give 51172 % 960 = 292, 46580 % 960 = 500 and 15703 % 960 =
  // 343.
  EXPECT_EQ(SucceedingOutput({"--statement", (dir / "s.txt").string(), "--reveal", kRejectingReveal,
                              "-n", "3", "-f", "number"}),
            std::to_string(0xc7e4 % 960) + "\n" + std::to_string(0xb5f4 % 960) + "\n" +
                std::to_string(0x3d57 % 960) + "\n");
}

TEST(Draw, PgnGamesSayHowTheyWereDrawnAndTheOtherFormatsDoNot) {
  TempDir dir;
  const std::string statement = (dir / "s.txt").string();
  WriteFileBytes(statement, kWindowsStatement);
  const std::string hash = SucceedingOutput({"--statement", statement}).substr(0, 64);
  const std::vector<std::string> draw = {"--statement",          statement, "--reveal",
                                         R"(  Lotto "A" \ 7  )", "-n",      "2"};
  auto with = [&](std::vector<std::string> more) {
    more.insert(more.begin(), draw.begin(), draw.end());
    return SucceedingOutput(more);
  };
  const std::string games = with({"-f", "pgn", "--event", "Open"});
  // The blank line and the "*" after the two tags show that they close the tag section and that no
  // moves follow. The reveal appears without its outer spaces, its quotes and backslash escaped.
  const std::string tags =
      "[DrawStatementSHA256 \"" + hash + "\"]\n[DrawReveal \"Lotto \\\"A\\\" \\\\ 7\"]\n\n*\n\n";
  const std::size_t first = games.find(tags);
  ASSERT_NE(first, std::string::npos) << games;
  EXPECT_NE(games.find(tags, first + 1), std::string::npos) << games;
  const auto lines = positions_test::Lines(games);
  int drawn_games = 0;
  // Starts at 1 because each hit looks at the line before it, which must be the FEN tag.
  for (std::size_t i = 1; i < lines.size(); ++i)
    if (lines[i].starts_with("[DrawStatementSHA256 ")) {
      ++drawn_games;
      EXPECT_TRUE(lines[i - 1].starts_with("[FEN ")) << lines[i - 1];
    }
  EXPECT_EQ(drawn_games, 2);
  const auto numbers = positions_test::Lines(with({"-f", "number"}));
  ASSERT_EQ(numbers.size(), 2u);
  // Naming the drawn numbers outright must give the same bytes, so the EPD holds no trace of the
  // draw. This works for a repeated number too, since --number keeps repeats and order.
  EXPECT_EQ(with({"-f", "epd"}),
            SucceedingOutput({"--number", numbers[0] + "," + numbers[1], "-f", "epd"}));
  EXPECT_EQ(with({"-f", "listing"}).find("Draw"), std::string::npos);
}

TEST(Draw, SpacesAroundTheRevealAreNotPartOfItAndSpacesInsideAre) {
  // Ends with --reveal so that the lambda only has to append the value. Twenty numbers per draw
  // make a chance match between two different reveals practically impossible.
  const std::vector<std::string> head = {"--statement", kExample, "-n",      "20",
                                         "-f",          "number", "--reveal"};
  auto drawn = [&](const std::string& reveal) {
    std::vector<std::string> arguments = head;
    arguments.push_back(reveal);
    return SucceedingOutput(arguments);
  };
  EXPECT_EQ(drawn("   lotto 3 14  "), drawn("lotto 3 14"));
  EXPECT_NE(drawn("lotto 3  14"), drawn("lotto 3 14"));
  EXPECT_NE(drawn("Lotto 3 14"), drawn("lotto 3 14"));
}

TEST(Draw, AStatementAloneWritesItsHashAndPrintSeedWritesItBeforeTheDraw) {
  const std::string hash = e2e::Output({"sha256sum", kExample}).substr(0, 64);
  EXPECT_EQ(SucceedingOutput({"--statement", kExample}), hash + "\n");
  const auto ran =
      RunPositions({"--statement", kExample, "--reveal", "v", "--print-seed", "-f", "number"});
  EXPECT_EQ(ran.code, 0);
  // The hash goes to standard error, so the records on standard output stay the same with or
  // without --print-seed.
  EXPECT_EQ(ran.err, "statement " + hash + "\n");
  EXPECT_EQ(ran.out, SucceedingOutput({"--statement", kExample, "--reveal", "v", "-f", "number"}));
  // Without a statement, --all refuses --print-seed; here the pair is accepted, because the draw
  // has a statement hash to show.
  const auto all =
      RunPositions({"--statement", kExample, "--reveal", "v", "--all", "--print-seed"});
  EXPECT_EQ(all.code, 0);
  EXPECT_EQ(all.err, "statement " + hash + "\n");
  // Help is help, whatever else the line holds, and reads no file.
  EXPECT_EQ(SucceedingOutput({"--statement", "/nonexistent/statement.txt", "--help"}),
            SucceedingOutput({"--help"}));
}

struct BadDraw {
  std::vector<std::string> arguments;  // DIR stands for a folder of the test's own
  std::string line;                    // after "quorvale-positions: "
};

class BadDraws : public testing::TestWithParam<BadDraw> {};

TEST_P(BadDraws, AreUsageErrors) {
  TempDir dir;
  WriteFileBytes(dir / "empty.txt", "");
  WriteFileBytes(dir / "s.txt", "statement\n");
  const std::string folder = dir.path().string();
  // Fills in the folder's path, which is known only at run time, in the arguments and in the
  // expected message alike.
  auto filled = [&](std::string text) {
    for (std::size_t at; (at = text.find("DIR")) != std::string::npos;) text.replace(at, 3, folder);
    return text;
  };
  std::vector<std::string> arguments;
  for (const std::string& word : GetParam().arguments) arguments.push_back(filled(word));
  const auto ran = RunPositions(arguments);
  EXPECT_EQ(ran.err, "quorvale-positions: " + filled(GetParam().line) +
                         "\nTry 'quorvale-positions --help'.\n");
  EXPECT_EQ(ran.out, "");
  EXPECT_EQ(ran.code, 2);
}

// Some rows also fix which complaint wins: --seed with --reveal reports the conflict, not the
// absent --statement. An empty statement file is refused with a reveal and without one, since its
// hash alone is already an output.
INSTANTIATE_TEST_SUITE_P(
    Table, BadDraws,
    testing::Values(
        BadDraw{{"--statement", "DIR/missing.txt", "--reveal", "x"},
                "--statement cannot read 'DIR/missing.txt': No such file or directory"},
        BadDraw{{"--statement", "DIR", "--reveal", "x"},
                "--statement cannot read 'DIR': Is a directory"},
        BadDraw{{"--statement", "DIR/empty.txt", "--reveal", "x"},
                "--statement takes the file published before the draw, not the empty "
                "'DIR/empty.txt'"},
        BadDraw{{"--statement", "DIR/empty.txt"},
                "--statement takes the file published before the draw, not the empty "
                "'DIR/empty.txt'"},
        BadDraw{{"--statement", "DIR/s.txt", "--reveal", ""},
                "--reveal takes the public value as published, not an empty text"},
        BadDraw{{"--statement", "DIR/s.txt", "--reveal", "   "},
                "--reveal takes the public value as published, not spaces only"},
        BadDraw{{"--statement", "DIR/s.txt", "--reveal", "round 7\x1b[2J"},
                "--reveal takes the public value as published, without control characters, "
                "not control characters"},
        BadDraw{{"--statement", "DIR/s.txt", "--reveal", std::string(256, 'x')},
                "--reveal takes a name of at most 255 bytes of UTF-8, not 256"},
        BadDraw{{"--reveal", "x"},
                "--reveal needs --statement, the text published before the draw"},
        BadDraw{{"--statement", "DIR/s.txt", "--reveal", "x", "--seed", "1"},
                "--statement cannot be combined with --seed: the statement and the reveal "
                "choose the positions"},
        BadDraw{{"--seed", "1", "--reveal", "x"},
                "--reveal cannot be combined with --seed: the statement and the reveal choose "
                "the positions"},
        BadDraw{{"--statement", "DIR/s.txt", "--reveal", "x", "--number", "4"},
                "--statement cannot be combined with --number, which chooses no positions at "
                "random"},
        BadDraw{{"--statement", "DIR/s.txt", "--count", "3"},
                "--statement without --reveal writes the statement's SHA-256 only; --count is "
                "for the positions of the draw"},
        BadDraw{{"--statement", "DIR/s.txt", "-f", "pgn"},
                "--statement without --reveal writes the statement's SHA-256 only; --format is "
                "for the positions of the draw"}));

}  // namespace
