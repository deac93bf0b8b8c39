/*
 * Feeds hand-written inputs to the command-line splitter, the check for the TEST argument and the
 * ASCII upper-casing, and compares the results with literal answers. The table rows are
 * independent, and a failing one prints its input. Bytes above 0x7f appear in all three tests,
 * because such letters must pass through untouched and match nothing in a to z.
 */
#include <gtest/gtest.h>

#include "app/entry.h"
#include "platform/os/command_line.h"

namespace {

using Words = std::vector<std::string>;

// Control bytes such as \x01 separate words as blanks do. Quotes are dropped wherever they stand
// and only keep blanks inside a word, so TE"S T"x is the single word TES Tx. An empty quoted pair
// gives no word at all.
TEST(SplitCommandLine, FollowsTheProgramsQuotingRules) {
  struct Case {
    const char* line;
    Words words;
  } cases[] = {
      {"", {}},
      {"   ", {}},
      {"quorvale.exe", {"quorvale.exe"}},
      {"quorvale.exe TEST", {"quorvale.exe", "TEST"}},
      {"quorvale.exe   TEST  more words", {"quorvale.exe", "TEST", "more", "words"}},
      {"quorvale.exe\tTEST\x01x\x1fy", {"quorvale.exe", "TEST", "x", "y"}},
      {"\"C:\\Program Files\\q.exe\" TEST", {"C:\\Program Files\\q.exe", "TEST"}},
      {"q \"TEST\"", {"q", "TEST"}},
      {"q \"TEST \"", {"q", "TEST "}},
      {"q \"\" TEST", {"q", "TEST"}},
      {"q \"\"\"\" TEST", {"q", "TEST"}},
      {"q \"\"TEST", {"q", "TEST"}},
      {"q TE\"ST\"", {"q", "TEST"}},
      {"q TE\"S T\"x", {"q", "TES Tx"}},
      {"q \"open to the end", {"q", "open to the end"}},
      {"q x\"\"", {"q", "x"}},
      {"q \xe9t\xe9", {"q", "\xe9t\xe9"}},
  };
  for (const Case& c : cases) EXPECT_EQ(platform::SplitCommandLine(c.line), c.words) << c.line;
}

TEST(AsksForTest, OnlyTheFourLettersInAnyCase) {
  struct Case {
    const char* argument;
    bool test;
  } cases[] = {
      {"TEST", true},
      {"test", true},
      {"Test", true},
      {"tEsT", true},
      {"TESTS", false},
      {"TEST.", false},
      {"-TEST", false},
      {"/TEST", false},
      {"TEST ", false},
      {" TEST", false},
      {"", false},
      {"TES", false},
      // Only a to z are upper-cased: a dotless or accented i is no I.
      {"t\xc9st", false},
      {"te\xdft", false},
  };
  for (const Case& c : cases) EXPECT_EQ(app::AsksForTest(c.argument), c.test) << c.argument;
}

TEST(UpperCaseAscii, ChangesOnlyAsciiLetters) {
  // The backquote and the opening brace sit just below a and just above z, so a range test off by
  // one would change them.
  EXPECT_EQ(platform::UpperCaseAscii("az AZ 09 {}`@ \xe4\xf6"), "AZ AZ 09 {}`@ \xe4\xf6");
}

}  // namespace
