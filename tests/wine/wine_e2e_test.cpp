// The real quorvale.exe under Wine in a real X server: every case in a fresh Wine prefix
// copied from a booted one, driven with xdotool, read back with xclip and with a small
// Windows helper in the same prefix.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include <unistd.h>

#include "../e2e/process.h"
#include "../e2e/window_scenarios.h"
#include "../e2e/window_text.h"
#include "../e2e/x11.h"
#include "../support/box_lines.h"
#include "../support/report_lines.h"
#include "../support/temp_dir.h"
#include "held_file.h"
#include "window/frm_main_layout.h"
#include "wine_prefix.h"
#include "wine_program.h"

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;
namespace layout = Main::layout;
using e2e::CrLfLines;

using wine::HeldFile;
using wine::Required;
using wine::RunningExe;
using wine::WinePrefix;
using wine::WineTest;

struct CommandLineCase {
  const char* name;
  const char* tail;
  bool runs_test;
};

class WineCommandLine : public WineTest, public testing::WithParamInterface<CommandLineCase> {};

// How a command line's words are split and which first word asks for the test are the
// core suite's tables (SplitCommandLine, AsksForTest), run under Wine too; these prove
// that the real command line reaches them, an empty pair before the word (which the C
// runtime's argv would keep) and the second word among them.
TEST_P(WineCommandLine, DecidesWhetherTheReportIsWritten) {
  WinePrefix wine;
  const pid_t pid = wine.StartWithCommandLine(GetParam().tail);
  const std::string window = e2e::WaitForWindow(" Quorvale", 90s);
  ASSERT_FALSE(window.empty()) << "the main window did not open";
  if (GetParam().runs_test)
    EXPECT_TRUE(e2e::IsFullReport(ReadFileBytes(wine.Report())));
  else
    EXPECT_FALSE(fs::exists(wine.Report()));
  e2e::ClickButton(window, layout::kExitButton);
  EXPECT_EQ(e2e::WaitExit(pid, 30s), 0);
}

INSTANTIATE_TEST_SUITE_P(QuorvaleExe, WineCommandLine,
                         testing::Values(CommandLineCase{"Upper", "TEST", true},
                                         CommandLineCase{"EmptyPairBefore", "\"\" TEST", true},
                                         CommandLineCase{"SecondWord", "x TEST", false}),
                         [](const testing::TestParamInfo<CommandLineCase>& instance) {
                           return instance.param.name;
                         });

TEST_F(WineTest, ReportIsExactlyTheLinesOfTheTally) {
  WinePrefix wine;
  const pid_t pid = wine.Start({"TEST"});
  const std::string window = e2e::WaitForWindow(" Quorvale", 90s);
  ASSERT_FALSE(window.empty());
  const auto lines = ParseReport(ReadFileBytes(wine.Report()));
  ASSERT_TRUE(lines.has_value());
  ASSERT_EQ(lines->size(), 960u);
  long sum = 0;
  for (const ReportLine& line : *lines) sum += line.count;
  EXPECT_EQ(sum, 960000);
  e2e::ClickButton(window, layout::kExitButton);
  EXPECT_EQ(e2e::WaitExit(pid, 30s), 0);
}

TEST_F(WineTest, ReadOnlyReportShowsTheErrorBoxAndExitsWithOne) {
  WinePrefix wine;
  WriteFileBytes(wine.Report(), "old report");
  wine.Wine({"attrib", "+r", "c:\\test960.txt"});
  const pid_t pid = wine.Start({"TEST"});
  const std::string box = e2e::WaitForWindow("Application Error", 90s);
  ASSERT_FALSE(box.empty()) << "no error box";
  const std::string text = wine.BoxText("Application Error");
  EXPECT_EQ(text.substr(0, 40), "Exception EInOutError in module quorvale");
  EXPECT_NE(text.find(".exe at "), std::string::npos) << text;
  EXPECT_NE(text.find(".\r\nFile access denied."), std::string::npos) << text;
  EXPECT_FALSE(e2e::WindowShown(" Quorvale"));
  e2e::PressKey(box, "Return");
  EXPECT_EQ(e2e::WaitExit(pid, 30s), 1);
  EXPECT_FALSE(e2e::WindowShown(" Quorvale"));
  EXPECT_EQ(ReadFileBytes(wine.Report()), "old report");
}

// A report that another program holds open fails with Windows' own number, and the
// other program's file keeps its bytes.
TEST_F(WineTest, ReportHeldOpenByAnotherProgramIsIoError32) {
  WinePrefix wine;
  WriteFileBytes(wine.Report(), "held elsewhere");
  HeldFile held(wine, "c:\\test960.txt");
  ASSERT_TRUE(held.held()) << "the helper did not open the file";
  const pid_t pid = wine.Start({"TEST"});
  const std::string box = e2e::WaitForWindow("Application Error", 90s);
  ASSERT_FALSE(box.empty()) << "no error box";
  const std::string text = wine.BoxText("Application Error");
  EXPECT_EQ(text.substr(0, 40), "Exception EInOutError in module quorvale");
  EXPECT_NE(text.find(".\r\nI/O error 32."), std::string::npos) << text;
  EXPECT_FALSE(e2e::WindowShown(" Quorvale"));
  e2e::PressKey(box, "Return");
  EXPECT_EQ(e2e::WaitExit(pid, 30s), 1);
  EXPECT_EQ(held.Release(), 0);
  EXPECT_EQ(ReadFileBytes(wine.Report()), "held elsewhere");
}

// A report that fails part way stays open while the box is up, so no other program can
// remove it meanwhile, and it keeps exactly what it held then. Windows has no file-size
// limit, but Wine meets Linux's one as a failed write when its signal is ignored: the
// first two buffers fit, the third does not.
TEST_F(WineTest, AReportThatFailsPartWayStaysOpenWhileTheBoxIsUp) {
  WinePrefix wine;
  wine.StartServer();
  const pid_t pid = wine.StartAfter("trap '' XFSZ; ulimit -f 8", {"TEST"});
  const std::string box = e2e::WaitForWindow("Application Error", 90s);
  ASSERT_FALSE(box.empty()) << "no error box; exit code " << e2e::WaitExit(pid, 0ms);
  EXPECT_NE(wine.BoxText("Application Error").find(".\r\nI/O error "), std::string::npos);
  const std::string shown = ReadFileBytes(wine.Report());
  EXPECT_EQ(shown.size(), 8192u);
  wine.Wine({"cmd", "/c", "del", "c:\\test960.txt"});
  EXPECT_TRUE(fs::exists(wine.Report())) << "another program removed the report";
  e2e::PressKey(box, "Return");
  EXPECT_EQ(e2e::WaitExit(pid, 30s), 1);
  EXPECT_EQ(ReadFileBytes(wine.Report()), shown);
}

// The Windows build's timing program writes its reports in a folder of its own under
// the temporary folder and removes it: c:\test960.txt, which may be a user's real
// report, is never touched.
TEST_F(WineTest, TheTallyTimingLeavesTheProgramsReportAlone) {
  WinePrefix wine;
  const std::string precious = "someone's own report\r\n";
  WriteFileBytes(wine.Report(), precious);
  int code = -1;
  const std::string said = wine.Wine(
      {Required("QUORVALE_WINDOWS_BUILD") + "/bench/quorvale_tally_timing.exe", "1", "scalar"},
      &code);
  EXPECT_EQ(code, 0) << said;
  EXPECT_NE(said.find("scalar"), std::string::npos) << said;
  EXPECT_EQ(ReadFileBytes(wine.Report()), precious);
  for (const auto& entry : fs::recursive_directory_iterator(wine.DriveC() / "users"))
    EXPECT_NE(entry.path().filename().string().rfind("quorvale-test-", 0), 0u)
        << "left behind: " << entry.path();
}

struct NoDesktopCase {
  const char* name;
  bool report_fails;
};

class WineWithoutDisplay : public WineTest, public testing::WithParamInterface<NoDesktopCase> {};

// With DISPLAY unset, as on a machine with no desktop to show windows on, the report is
// still written; then what the user would have seen goes to standard error in the
// Linux build's words, and the program ends with code 1 instead of waiting for ever.
TEST_P(WineWithoutDisplay, WritesTheReportThenSaysWhyOnStandardError) {
  WinePrefix wine;
  if (GetParam().report_fails) fs::create_directory(wine.Report());
  const fs::path error = wine.dir() / "stderr";
  const pid_t pid = wine.StartAfter("unset DISPLAY; exec 2>'" + error.string() + "'", {"TEST"});
  EXPECT_EQ(e2e::WaitExit(pid, 60s), 1);
  const std::string said = ReadFileBytes(error);
  if (GetParam().report_fails) {
    EXPECT_TRUE(fs::is_directory(wine.Report()));
    EXPECT_EQ(BoxMessage(said, "EInOutError", "quorvale.exe", "\r\n"), "File access denied.")
        << said;
  } else {
    EXPECT_TRUE(e2e::IsFullReport(ReadFileBytes(wine.Report())));
    EXPECT_EQ(said, "quorvale.exe: cannot open the window: no desktop to show it on\r\n");
  }
}

INSTANTIATE_TEST_SUITE_P(QuorvaleExe, WineWithoutDisplay,
                         testing::Values(NoDesktopCase{"ReportWritten", false},
                                         NoDesktopCase{"ReportFailed", true}),
                         [](const testing::TestParamInfo<NoDesktopCase>& test) {
                           return test.param.name;
                         });

TEST_F(WineTest, WithoutTheFontTheWindowStaysInTheTextView) {
  RunningExe running(WinePrefix::Font::Missing);
  ASSERT_FALSE(running.window().empty());
  EXPECT_EQ(e2e::WindowSize(running.window()),
            std::make_pair(layout::kClientWidth, layout::kClientHeight));

  const std::string first = running.CopiedText();
  ASSERT_TRUE(e2e::IsListing(CrLfLines(first))) << first;
  // The X clipboard gets the same text; Wine's bridge hands it over with LF line ends.
  std::string without_cr;
  for (char c : first)
    if (c != '\r') without_cr += c;
  EXPECT_TRUE(e2e::WaitFor([&] { return e2e::ClipboardText() == without_cr; }, 30s))
      << e2e::ClipboardText();

  e2e::ExpectTextOnlyWindow(running);
  running.Click(layout::kExitButton);
  EXPECT_EQ(e2e::WaitExit(running.pid(), 30s), 0);
}

TEST_F(WineTest, WithTheFontTheWindowOpensInTheDiagramViewAndSwitches) {
  RunningExe running(WinePrefix::Font::Present);
  ASSERT_FALSE(running.window().empty());
  e2e::ExpectDiagramWindow(running);
  e2e::CloseFromTitleBar(running.window());
  EXPECT_EQ(e2e::WaitExit(running.pid(), 30s), 0);
}

TEST_F(WineTest, AClipboardHeldByAnotherProgramIsShownAndTheWindowGoesOn) {
  RunningExe running(WinePrefix::Font::Missing);
  ASSERT_FALSE(running.window().empty());
  const std::string before = running.CopiedText();

  const fs::path release = running.wine().dir() / "release";
  pid_t holder = 0;
  ASSERT_TRUE(running.wine().HoldClipboard(release, &holder))
      << "the helper did not take the clipboard";
  running.Click(layout::kNextButton);
  running.Click(layout::kCopyButton);
  EXPECT_EQ(running.wine().AnsweredBox("Quorvale"), "Cannot open clipboard.");
  WriteFileBytes(release, "");
  EXPECT_EQ(e2e::WaitExit(holder, 30s), 0);
  EXPECT_EQ(running.wine().ClipboardBytes(), before);

  // The window went on: the new position's listing arrives.
  EXPECT_TRUE(e2e::IsListing(CrLfLines(running.CopiedText())));
  running.Click(layout::kExitButton);
  EXPECT_EQ(e2e::WaitExit(running.pid(), 30s), 0);
}

// The helper's window hook, which makes the system refuse the controls of the class in
// a program's QUORVALE_REFUSE_CLASS, as it would when out of memory or handles: no
// Wine can be made to fail so on its own. It is in place in the prefix until Remove or
// the object goes.
class RefuseHook {
 public:
  explicit RefuseHook(WinePrefix& wine) : release_(wine.dir() / "release") {
    int output = -1;
    pid_ = wine.StartHelper(
        {"refuse", "Z:" + Required("QUORVALE_WINDOWS_BUILD") + "/tests/quorvale_refuse_hook.dll",
         "Z:" + release_.string()},
        &output);
    hooked_ = e2e::WaitForLine(output, "hooked", 60s);
    close(output);
  }
  RefuseHook(const RefuseHook&) = delete;
  RefuseHook& operator=(const RefuseHook&) = delete;
  ~RefuseHook() { Remove(); }

  bool hooked() const { return hooked_; }

  // Takes the hook away; the helper's exit code, 0 once it did.
  int Remove() {
    if (pid_ < 0) return 0;
    WriteFileBytes(release_, "");
    const int code = e2e::WaitExit(pid_, 30s);
    pid_ = -1;
    return code;
  }

 private:
  fs::path release_;
  pid_t pid_ = -1;
  bool hooked_ = false;
};

// A control the system would not make ends the program at once: the error box names the
// system's reason on one line, no window shows, and Return ends it with code 1. The
// helper's window hook refuses the text box's EDIT in quorvale.exe alone.
TEST_F(WineTest, AControlTheSystemDoesNotMakeEndsInTheErrorBox) {
  WinePrefix wine;
  RefuseHook hook(wine);
  ASSERT_TRUE(hook.hooked()) << "the helper did not install its hook";

  const pid_t pid = wine.Start({}, {"QUORVALE_REFUSE_CLASS=Edit"});
  const std::string box = e2e::WaitForWindow("Application Error", 90s);
  EXPECT_FALSE(box.empty()) << "no error box";
  if (!box.empty()) {
    const std::string text = wine.BoxText("Application Error");
    const std::optional<std::string> message = BoxMessage(text, "EOSError", "quorvale.exe", "\r\n");
    EXPECT_TRUE(message && message->size() > 1 && message->back() == '.') << text;
    EXPECT_FALSE(e2e::WindowShown(" Quorvale"));
    e2e::PressKey(box, "Return");
  }
  EXPECT_EQ(e2e::WaitExit(pid, 30s), 1);
  EXPECT_FALSE(e2e::WindowShown(" Quorvale"));
  EXPECT_EQ(hook.Remove(), 0);
}

// The box speaks the system's language with every character it has, whatever the ANSI
// code page holds: in German Wine (code page 1252) the reason is German and the
// module's name keeps its Japanese letters, which the code page has not.
TEST_F(WineTest, TheErrorBoxShowsTheSystemsWordsAndTheModulesNameInUnicode) {
  const std::string locales = Required("QUORVALE_WINE_LOCALES");
  ASSERT_FALSE(locales.empty()) << "tools/wine-suites makes the locales";
  WinePrefix wine;
  const std::string name = "quorvale-\xE6\x9D\xB1\xE4\xBA\xAC.exe";  // Tokyo
  fs::copy_file(WinePrefix::Exe(), wine.dir() / name);
  RefuseHook hook(wine);
  ASSERT_TRUE(hook.hooked()) << "the helper did not install its hook";

  const pid_t pid =
      wine.StartExe((wine.dir() / name).string(), {},
                    {"QUORVALE_REFUSE_CLASS=Edit", "LOCPATH=" + locales, "LC_ALL=de_DE.UTF-8"});
  const std::string box = e2e::WaitForWindow("Application Error", 90s);
  EXPECT_FALSE(box.empty()) << "no error box";
  if (!box.empty()) {
    const std::string text = wine.BoxTextUtf8("Application Error");
    EXPECT_EQ(BoxMessage(text, "EOSError", name, "\r\n"), "Nicht gen\xC3\xBCgend Arbeitsspeicher.")
        << text;
    e2e::PressKey(box, "Return");
  }
  EXPECT_EQ(e2e::WaitExit(pid, 30s), 1);
  EXPECT_EQ(hook.Remove(), 0);
}

}  // namespace
