// quorvale-positions.exe under Wine against the Linux build's quorvale-positions: the
// same records byte for byte but for the line ends, which are each system's own.
#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>
#include <vector>

#include "../console/run_program.h"
#include "../support/temp_dir.h"
#include "platform/os/unicode.h"
#include "wine_prefix.h"

namespace {

using wine::Required;
using wine::WinePrefix;

using positions_test::Ran;

std::string CrLf(const std::string& lf) {
  std::string text;
  for (const char c : lf) text += c == '\n' ? std::string("\r\n") : std::string(1, c);
  return text;
}

class PositionsExe : public wine::WineTest {
 protected:
  // Runs quorvale-positions.exe in the prefix, as RunThroughSh runs a program.
  Ran Windows(const std::vector<std::string>& arguments, const std::string& stdout_to = "") {
    return positions_test::RunThroughSh(
        prefix_.InPrefix("wine", {Required("QUORVALE_WINDOWS_BUILD") + "/quorvale-positions.exe"}),
        arguments, stdout_to);
  }
  static std::string Linux(const std::vector<std::string>& arguments) {
    std::vector<std::string> argv = {Required("QUORVALE_WINDOWS_BUILD") +
                                     "/tests/quorvale-positions"};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    return e2e::Output(argv, nullptr, true);
  }
  // The shell command that runs quorvale-positions.exe with `words` (each in double
  // quotes) on a Wine console whose output code page is 437, as a Western console's is.
  static std::string OnConsole437(const std::u16string& words) {
    return "wine '" + WinePrefix::HelperExe() +
           "' launchcp 437 'Z:" + Required("QUORVALE_WINDOWS_BUILD") + "/quorvale-positions.exe' " +
           wine::HexUnits(words);
  }

  WinePrefix prefix_;
};

TEST_F(PositionsExe, WritesTheLinuxBuildsBytesWithCrLfLineEnds) {
  for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
           {"--seed", "20261222", "-n", "40", "-f", "fen"},
           {"--seed", "4294967295", "-n", "40", "--distinct", "--exclude", "518", "-f", "pgn",
            "--event", "Open \"A\""},
           {"-s", "7", "-n", "5"},
           {"-s", "7", "-n", "5", "-f", "diagram"},
           {"--all", "-f", "epd", "--shredder"},
           {"--number", "0,518,959", "-f", "number"},
           {"--number", "312", "-f", "svg"},
           {"-s", "7", "-n", "4", "-f", "svg"},
           {"--help"}}) {
    const Ran ran = Windows(arguments);
    EXPECT_EQ(ran.code, 0) << arguments[0];
    const std::string linux_out = Linux(arguments);
    ASSERT_FALSE(linux_out.empty());
    EXPECT_EQ(ran.out, CrLf(linux_out)) << arguments[0] << " " << arguments[1];
  }
}

// A PDF is binary and has no system's line ends: the very bytes of the Linux build,
// zlib's streams and Windows-1252 text among them.
TEST_F(PositionsExe, WritesTheLinuxBuildsPdfByteForByte) {
  const std::vector<std::string> arguments = {
      "--seed",     "20261222",      "-n",
      "10",         "--distinct",    "--format",
      "pdf",        "--event",       "Z\xC3\xBCrich Open \xE2\x80\x93 (A)",
      "--site",     "Bern",          "--date",
      "2027.01.09", "--first-round", "10",
      "--paper",    "letter"};
  const Ran ran = Windows(arguments);
  EXPECT_EQ(ran.code, 0) << ran.err;
  const std::string linux_out = Linux(arguments);
  ASSERT_EQ(linux_out.rfind("%PDF-1.4\n", 0), 0u);
  EXPECT_TRUE(ran.out == linux_out) << ran.out.size() << " " << linux_out.size();
  const Ran one = Windows({"--number", "312", "--format", "pdf", "--per-page", "1"});
  EXPECT_TRUE(one.out == Linux({"--number", "312", "--format", "pdf", "--per-page", "1"}));
}

TEST_F(PositionsExe, RefusesABadCommandLineWithExit2AndNoOutput) {
  const Ran ran = Windows({"--count", "abc"});
  EXPECT_EQ(ran.code, 2);
  EXPECT_EQ(ran.out, "");
  EXPECT_EQ(ran.err,
            "quorvale-positions: --count takes a whole number from 1 to 4294967295, not 'abc'\r\n"
            "Try 'quorvale-positions --help'.\r\n");
}

// The words as Windows hands them to wmain, UTF-16, from a helper that starts the
// program with exactly that command line: one quoted word each.
Ran WindowsWide(WinePrefix& prefix, const std::vector<std::u16string>& words) {
  std::u16string tail;
  for (const std::u16string& word : words) tail += (tail.empty() ? u"\"" : u" \"") + word + u"\"";
  return positions_test::RunThroughSh(
      prefix.InPrefix("wine",
                      {WinePrefix::HelperExe(), "launchw",
                       "Z:" + Required("QUORVALE_WINDOWS_BUILD") + "/quorvale-positions.exe",
                       wine::HexUnits(tail)}),
      {});
}

// Unicode words give the Linux build's result byte for byte, what it writes and what
// it says: fullwidth digits and Unicode hyphens are no digits and no options on
// either, and --event text and the words a message quotes are the same UTF-8 in files
// whatever the code page.
TEST_F(PositionsExe, UnicodeWordsGiveTheLinuxBuildsResultByteForByte) {
  for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
           {"--count", "\xEF\xBC\x95"},                        // fullwidth 5
           {"-n", "3", "--seed", "\xEF\xBC\x91\xEF\xBC\x92"},  // fullwidth 12
           {"\xEF\xBC\x8Dn", "3"},                             // fullwidth hyphen-minus
           {"\xE2\x80\x90\xE2\x80\x90"
            "count",
            "2"},                                                 // hyphens, U+2010
           {"\xE2\x88\x92n", "2"},                                // minus sign
           {"--format", "\xEF\xBD\x86\xEF\xBD\x85\xEF\xBD\x8E"},  // fullwidth fen
           {"--number", "518,312", "-f", "pgn", "--event", "Z\xC3\xBCrich \xE2\x99\x94"},
           {"--number", "0", "-f", "pgn", "--event",
            "\xE6\x9D\xB1\xE4\xBA\xAC \xD0\x9C\xD0\xBE\xD1\x81\xD0\xBA\xD0\xB2\xD0\xB0 "
            "\xF0\x9F\x98\x80"},  // Tokyo, Moscow, and a character beyond 16 bits
           {"--number", "0", "-f", "pdf", "--site", "Z\xC3\xBCrich \xF0\x9F\x98\x80"},
       }) {
    SCOPED_TRACE(arguments[0] + " " + arguments[1]);
    std::vector<std::u16string> words;
    for (const std::string& word : arguments) words.push_back(platform::Utf16FromUtf8(word));
    const Ran windows = WindowsWide(prefix_, words);
    const Ran linux_ran = positions_test::RunThroughSh(
        {Required("QUORVALE_WINDOWS_BUILD") + "/tests/quorvale-positions"}, arguments);
    EXPECT_EQ(windows.code, linux_ran.code);
    EXPECT_EQ(windows.out, CrLf(linux_ran.out));
    EXPECT_EQ(windows.err, CrLf(linux_ran.err));
  }
  // And through wine's own command line, which it makes from the UTF-8 words.
  const Ran direct = Windows({"--count", "\xEF\xBC\x95"});
  EXPECT_EQ(direct.code, 2);
  EXPECT_EQ(direct.err,
            "quorvale-positions: --count takes a whole number from 1 to 4294967295, not "
            "'\xEF\xBC\x95'\r\nTry 'quorvale-positions --help'.\r\n");
}

// Text that no name may hold, or a word's controls in a message, are refused alike on
// both systems with the same words: a C1 control, a change of direction, a name over
// PGN's 255 bytes; a word quoted with its controls escaped, never raw.
TEST_F(PositionsExe, ControlsAreRefusedAndEscapedAsOnLinux) {
  const std::string event =
      "--event takes a name without control characters, not control "
      "characters";
  const struct {
    std::vector<std::string> arguments;
    std::string line;
  } refusals[] = {
      {{"--number", "1", "-f", "pgn", "--event",
        "a\xC2\x9B"
        "31mb"},
       event},
      {{"--number", "1", "-f", "pgn", "--event",
        "\xE2\x80\xAE"
        "abc"},
       event},
      {{"--number", "1", "-f", "pgn", "--event", std::string(256, 'x')},
       "--event takes a name of at most 255 bytes of UTF-8, not 256"},
      {{"--count", "\x1B]0;title\x07"},
       "--count takes a whole number from 1 to 4294967295, not '\\x1b]0;title\\x07'"},
      {{"-n", "1\n2"}, "-n takes a whole number from 1 to 4294967295, not '1\\n2'"},
      {{"--for\xC2\x85mat", "fen"}, "unknown option '--for\\u0085mat'"},
  };
  for (const auto& refusal : refusals) {
    SCOPED_TRACE(refusal.line);
    const std::string err =
        "quorvale-positions: " + refusal.line + "\nTry 'quorvale-positions --help'.\n";
    std::vector<std::u16string> words;
    for (const std::string& word : refusal.arguments)
      words.push_back(platform::Utf16FromUtf8(word));
    const Ran windows = WindowsWide(prefix_, words);
    EXPECT_EQ(windows.code, 2);
    EXPECT_EQ(windows.out, "");
    EXPECT_EQ(windows.err, CrLf(err));
    const Ran linux_ran = positions_test::RunThroughSh(
        {Required("QUORVALE_WINDOWS_BUILD") + "/tests/quorvale-positions"}, refusal.arguments);
    EXPECT_EQ(linux_ran.code, 2);
    EXPECT_EQ(linux_ran.err, err);
  }
}

// Onto a console the text goes as characters, not as bytes in the console's code
// page: here Wine's console on a UTF-8 terminal that `script` gives it, its output
// code page set to 437 as a Western console's is. The terminal then shows the same
// UTF-8 as the Linux program writes: the --event text on standard output, the quoted
// words of a message on standard error.
TEST_F(PositionsExe, OntoAConsoleTheTextShowsAsCharacters) {
  const auto shown = [&](const std::vector<std::string>& words) {
    std::u16string tail;
    for (const std::string& word : words)
      tail += (tail.empty() ? u"\"" : u" \"") + platform::Utf16FromUtf8(word) + u"\"";
    const std::string command = OnConsole437(tail);
    return e2e::Output(
        prefix_.InPrefix("env", {"LC_ALL=C.UTF-8", "script", "-qec", command, "/dev/null"}),
        nullptr, true);
  };
  const std::string event = "Z\xC3\xBCrich \xE2\x99\x94 \xE6\x9D\xB1\xE4\xBA\xAC";
  const std::string pgn = shown({"--number", "1", "-f", "pgn", "--event", event});
  EXPECT_NE(pgn.find("[Event \"" + event + "\"]"), std::string::npos) << pgn;
  const std::string refused = shown({"--count", "\xEF\xBC\x95"});
  EXPECT_NE(refused.find("not '\xEF\xBC\x95'"), std::string::npos) << refused;
}

// A PDF onto a console would show as noise: refused with exit 2, as on a Linux terminal.
TEST_F(PositionsExe, APdfOntoAConsoleIsRefused) {
  const std::string command = OnConsole437(u"\"--number\" \"1\" \"-f\" \"pdf\"");
  const std::string shown = e2e::Output(
      prefix_.InPrefix("env", {"LC_ALL=C.UTF-8", "script", "-qec", command, "/dev/null"}), nullptr,
      true);
  EXPECT_NE(shown.find("--format pdf writes a binary file, not text for a terminal"),
            std::string::npos)
      << shown;
  EXPECT_EQ(shown.find("%PDF"), std::string::npos);
}

// An unpaired surrogate is no Unicode text, a usage error; Linux says the same of the
// bytes that carry one (ED A0 80, as WTF-8 writes U+D800).
TEST_F(PositionsExe, AnUnpairedSurrogateIsAUsageError) {
  const Ran ran = WindowsWide(prefix_, {u"--number", u"1", u"--event", u"a\xD800"});
  EXPECT_EQ(ran.code, 2);
  EXPECT_EQ(ran.out, "");
  EXPECT_EQ(ran.err,
            "quorvale-positions: argument 4 is no Unicode text: it holds an unpaired surrogate\r\n"
            "Try 'quorvale-positions --help'.\r\n");
  const Ran linux_ran = positions_test::RunThroughSh(
      {Required("QUORVALE_WINDOWS_BUILD") + "/tests/quorvale-positions"},
      {"--number", "1", "--event", "a\xED\xA0\x80"});
  EXPECT_EQ(linux_ran.code, 2);
  EXPECT_EQ(CrLf(linux_ran.err), ran.err);
}

// A statement written on Windows (UTF-8 with accents, a dash and CR LF line ends) and a
// reveal with spaces around it and a quote: the same hash and the same draw on both
// systems, byte for byte but for the line ends. Found with sha256sum: candidate 0 of
// the second statement and its reveal is rejected.
TEST_F(PositionsExe, DrawsFromAStatementAndARevealAsLinuxDoes) {
  TempDir dir;
  const auto windows_statement = dir / "déclaration.txt";
  WriteFileBytes(windows_statement,
                 "Échecs 960 — Open de Zürich 2027\r\nRondes 1–7, la 518 exclue.\r\n");
  const auto rejecting = dir / "s.txt";
  WriteFileBytes(rejecting, "Quorvale test statement\n");
  struct Draw {
    std::filesystem::path statement;
    std::vector<std::string> more;
  };
  for (const Draw& draw : std::vector<Draw>{
           {windows_statement, {}},
           {windows_statement,
            {"--reveal", R"(  Loterie "A" \ 7  )", "-n", "30", "-f", "pgn", "--event",
             "Open de Zürich"}},
           {windows_statement, {"--reveal", "x", "--all", "--exclude", "518", "-f", "epd"}},
           {rejecting, {"--reveal", "reveal 25", "-n", "3", "--distinct", "-f", "number"}}}) {
    std::vector<std::string> on_linux = {"--statement", draw.statement.string()};
    std::vector<std::string> on_windows = {"--statement", "Z:" + draw.statement.string()};
    on_linux.insert(on_linux.end(), draw.more.begin(), draw.more.end());
    on_windows.insert(on_windows.end(), draw.more.begin(), draw.more.end());
    const Ran ran = Windows(on_windows);
    EXPECT_EQ(ran.code, 0) << ran.err;
    EXPECT_EQ(ran.err, "");
    const std::string linux_out = Linux(on_linux);
    ASSERT_FALSE(linux_out.empty());
    EXPECT_EQ(ran.out, CrLf(linux_out)) << draw.statement << " " << draw.more.size();
  }
  EXPECT_EQ(Linux({"--statement", rejecting.string(), "--reveal", "reveal 25", "-n", "1", "-f",
                   "number"}),
            std::to_string(0xc7e4 % 960) + "\n");
  const Ran missing = Windows({"--statement", "Z:" + (dir / "none.txt").string(), "--reveal", "x"});
  EXPECT_EQ(missing.code, 2);
  EXPECT_EQ(missing.out, "");
}

std::int64_t MillisecondOfDay() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count() % 86'400'000;
}

// Without --seed the seed is the system generator's, not the time of day, and it
// repeats the run on Linux.
TEST_F(PositionsExe, TheDefaultSeedComesFromTheSystemAndRepeatsTheRun) {
  std::set<std::string> seeds;
  for (int run = 0; run < 3; ++run) {
    const std::int64_t before = MillisecondOfDay();
    const Ran ran = Windows({"--print-seed", "-n", "5", "-f", "number"});
    const std::int64_t after = MillisecondOfDay();
    ASSERT_EQ(ran.code, 0);
    ASSERT_EQ(ran.err.rfind("seed ", 0), 0u) << ran.err;
    const std::string seed = ran.err.substr(5, ran.err.find('\r') - 5);
    seeds.insert(seed);
    if (after >= before) {
      const auto value = std::stoll(seed);
      EXPECT_FALSE(value >= before && value <= after) << "seed " << seed << " is the clock's";
    }
    EXPECT_EQ(ran.out, CrLf(Linux({"--seed", seed, "-n", "5", "-f", "number"})));
  }
  EXPECT_EQ(seeds.size(), 3u);
}

// --print-seed with standard error failing: exit 1 and no positions, as on Linux.
TEST_F(PositionsExe, PrintSeedWithStandardErrorFailingExits1AndWritesNothing) {
  for (const char* err_to : {"2>/dev/full", "2>&-"}) {
    SCOPED_TRACE(err_to);
    const Ran ran = positions_test::RunThroughSh(
        {"sh", "-c", std::string("exec \"$0\" \"$@\" ") + err_to, "env",
         "WINEPREFIX=" + prefix_.prefix().string(), "WINEDEBUG=-all", "wine",
         Required("QUORVALE_WINDOWS_BUILD") + "/quorvale-positions.exe"},
        {"--print-seed", "-n", "3"});
    EXPECT_EQ(ran.code, 1);
    EXPECT_EQ(ran.out, "");
  }
}

// On Windows a reader that goes away ends the program quietly with exit code 0, as
// the system's own filters end there; a full disk is a write error.
TEST_F(PositionsExe, AReaderThatGoesAwayIsNoWriteErrorButAFullDiskIs) {
  const Ran head = Windows({"-n", "4294967295", "-f", "fen"}, "| head -c 100 >/dev/null");
  EXPECT_EQ(head.code, 0);
  EXPECT_EQ(head.err, "");
  const Ran full = Windows({"-n", "5"}, ">/dev/full");
  EXPECT_EQ(full.code, 1);
  EXPECT_EQ(full.err.rfind("quorvale-positions: write error: ", 0), 0u) << full.err;
}

// A write error's reason is the system's words in the user's language, and they reach
// a file as UTF-8 and a console as characters, as every other text: Wine speaks German
// or Russian in a Unix locale of that language (made by tools/wine-suites), and its
// ANSI code page (1252, 1251) is then no UTF-8. A full disk is "Datenträger voll." or
// "Диск полностью заполнен."
TEST_F(PositionsExe, AWriteErrorSaysWhyInTheSystemsLanguageAsUtf8) {
  const std::string locales = Required("QUORVALE_WINE_LOCALES");
  ASSERT_FALSE(locales.empty()) << "tools/wine-suites makes the locales";
  const struct {
    const char* locale;
    const char* cause;  // a word of the system's reason in that language
  } languages[] = {{"de_DE.UTF-8", "Datentr\xC3\xA4ger"},
                   {"ru_RU.UTF-8", "\xD0\x94\xD0\xB8\xD1\x81\xD0\xBA"}};
  const std::string prefix = "quorvale-positions: write error: ";
  for (const auto& language : languages) {
    SCOPED_TRACE(language.locale);
    const std::vector<std::string> in_locale = {"LOCPATH=" + locales,
                                                std::string("LC_ALL=") + language.locale};
    std::vector<std::string> program = {"env"};
    program.insert(program.end(), in_locale.begin(), in_locale.end());
    const auto wine =
        prefix_.InPrefix("wine", {Required("QUORVALE_WINDOWS_BUILD") + "/quorvale-positions.exe"});
    program.insert(program.end(), wine.begin(), wine.end());
    const Ran full = positions_test::RunThroughSh(program, {"-n", "5"}, ">/dev/full");
    EXPECT_EQ(full.code, 1);
    EXPECT_EQ(full.err.rfind(prefix, 0), 0u) << full.err;
    EXPECT_NE(full.err.find(language.cause), std::string::npos) << full.err;
    EXPECT_EQ(platform::Utf8FromUtf16(platform::Utf16FromUtf8(full.err)), full.err);
    EXPECT_TRUE(full.err.ends_with(".\r\n")) << full.err;

    // Onto a console, on a terminal of that locale whose console code page is 437.
    const std::string command = OnConsole437(u"\"-n\" \"5\"") + " >/dev/full";
    std::vector<std::string> terminal = in_locale;
    terminal.insert(terminal.end(), {"script", "-qec", command, "/dev/null"});
    const std::string shown = e2e::Output(prefix_.InPrefix("env", terminal), nullptr, true);
    EXPECT_NE(shown.find(prefix), std::string::npos) << shown;
    EXPECT_NE(shown.find(language.cause), std::string::npos) << shown;
    EXPECT_EQ(shown.find("\xEF\xBF\xBD"), std::string::npos) << shown;
  }
}

}  // namespace
