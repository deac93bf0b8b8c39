// The bash completion of quorvale-positions, through its completion function in real
// bash: COMP_WORDS and COMP_CWORD set as bash sets them for the command line typed so
// far, whose "=" is a word of its own (COMP_WORDBREAKS), and COMPREPLY read back.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "run_program.h"

namespace {

using positions_test::Quoted;

struct CompletionCase {
  const char* name;
  std::vector<std::string> words;  // as bash splits the line, the command first
  std::vector<std::string> offered;
};

const std::vector<std::string> kFormats = {"listing", "diagram", "number", "arrangement", "fen",
                                           "epd",     "pgn",     "svg",    "pdf"};

// Runs the completion for the last of `words`, the word the cursor is in.
std::vector<std::string> Complete(const std::vector<std::string>& words) {
  std::string script = "source ";
  script.append(Quoted(QUORVALE_COMPLETION)).append(" || exit 9\nCOMP_WORDS=(");
  for (const std::string& word : words) script.append(" ").append(Quoted(word));
  script.append(" )\nCOMP_CWORD=").append(std::to_string(words.size() - 1));
  script.append("\n_quorvale_positions\nprintf '%s\\n' \"${COMPREPLY[@]}\"\n");
  int code = -1;
  std::istringstream out(e2e::Output({"bash", "--norc", "-c", script}, &code, true));
  EXPECT_EQ(code, 0);
  std::vector<std::string> offered;
  for (std::string line; std::getline(out, line);)
    if (!line.empty()) offered.push_back(line);
  return offered;
}

class Completion : public testing::TestWithParam<CompletionCase> {};

TEST_P(Completion, OffersWhatFitsTheWordTyped) {
  EXPECT_EQ(Complete(GetParam().words), GetParam().offered);
}

INSTANTIATE_TEST_SUITE_P(
    Bash, Completion,
    testing::Values(
        // "--format=<Tab>": the cursor right after the "=", which is the current word.
        CompletionCase{"FormatEqualsNothingYet", {"quorvale-positions", "--format", "="}, kFormats},
        CompletionCase{"FormatEqualsF", {"quorvale-positions", "--format", "=", "f"}, {"fen"}},
        CompletionCase{"FormatEqualsP",
                       {"quorvale-positions", "-n", "3", "--format", "=", "p"},
                       {"pgn", "pdf"}},
        CompletionCase{"FormatEqualsS", {"quorvale-positions", "--format", "=", "s"}, {"svg"}},
        CompletionCase{"FormatEqualsUnknown", {"quorvale-positions", "--format", "=", "x"}, {}},
        CompletionCase{"FormatThenWord", {"quorvale-positions", "--format", "e"}, {"epd"}},
        CompletionCase{"ShortFormatThenWord", {"quorvale-positions", "-f", "d"}, {"diagram"}},
        CompletionCase{"ShortFormatThenNothing", {"quorvale-positions", "-f", ""}, kFormats},
        // A line that bash did not split at "=" (COMP_WORDBREAKS without it).
        CompletionCase{"FormatEqualsInOneWord",
                       {"quorvale-positions", "--format=a"},
                       {"--format=arrangement"}},
        // Values of their own: numbers, a name; nothing is offered for them.
        CompletionCase{"CountEquals", {"quorvale-positions", "--count", "="}, {}},
        CompletionCase{"EventEqualsText", {"quorvale-positions", "--event", "=", "Cl"}, {}},
        CompletionCase{"SeedThenWord", {"quorvale-positions", "-s", "1"}, {}},
        CompletionCase{"SiteEqualsText", {"quorvale-positions", "--site", "=", "Be"}, {}},
        CompletionCase{"DateThenWord", {"quorvale-positions", "--date", "2"}, {}},
        CompletionCase{"FirstRoundThenWord", {"quorvale-positions", "--first-round", "1"}, {}},
        // The pdf's pages and how many boards each.
        CompletionCase{"PaperThenNothing", {"quorvale-positions", "--paper", ""}, {"a4", "letter"}},
        CompletionCase{"PaperEqualsL", {"quorvale-positions", "--paper", "=", "l"}, {"letter"}},
        CompletionCase{
            "PerPageThenNothing", {"quorvale-positions", "--per-page", ""}, {"9", "4", "1"}},
        CompletionCase{
            "PdfOptions", {"quorvale-positions", "--p"}, {"--print-seed", "--paper", "--per-page"}},
        CompletionCase{"OptionPrefix", {"quorvale-positions", "--fo"}, {"--format"}},
        CompletionCase{"DrawOptions", {"quorvale-positions", "--st"}, {"--statement"}},
        CompletionCase{"RevealEqualsText", {"quorvale-positions", "--reveal", "=", "dr"}, {}},
        // The statement is a file: its name is completed as the shell's own are.
        CompletionCase{"StatementFile",
                       {"quorvale-positions", "--statement", QUORVALE_SOURCE_DIR "/docs/draw-st"},
                       {QUORVALE_SOURCE_DIR "/docs/draw-statement.txt"}},
        CompletionCase{"OptionAfterAFormat",
                       {"quorvale-positions", "--format", "=", "fen", "--sh"},
                       {"--shredder"}}),
    [](const testing::TestParamInfo<CompletionCase>& c) { return c.param.name; });

TEST(Completion, IsTheCompletionOfTheCommand) {
  int code = -1;
  const std::string registered =
      e2e::Output({"bash", "--norc", "-c",
                   "source " + Quoted(QUORVALE_COMPLETION) + " && complete -p quorvale-positions"},
                  &code);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(registered, "complete -F _quorvale_positions quorvale-positions");
}

}  // namespace
