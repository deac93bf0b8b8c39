// The real quorvale.exe under Wine in a real X server: every case in a fresh Wine prefix
// copied from a booted one, driven with xdotool, read back with xclip and with a small
// Windows helper in the same prefix.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <thread>

#include "../e2e/process.h"
#include "../e2e/window_layout.h"
#include "../e2e/x11.h"
#include "../support/report_lines.h"
#include "../support/temp_dir.h"
#include "wine_prefix.h"

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;
using namespace e2e;  // the window's layout

bool IsFullReport(const fs::path& path) {
  const auto lines = ParseReport(ReadFileBytes(path));
  return lines.has_value() && lines->size() == 960;
}

void Click(const std::string& window, int x) {
  e2e::ClickAt(window, x, kButtonsY);
}

struct CommandLineCase {
  const char* name;
  const char* tail;
  bool runs_test;
};

class WineCommandLine : public WineTest, public testing::WithParamInterface<CommandLineCase> {};

TEST_P(WineCommandLine, DecidesWhetherTheReportIsWritten) {
  WinePrefix wine;
  const pid_t pid = wine.StartWithCommandLine(GetParam().tail);
  const std::string window = e2e::WaitForWindow(" Quorvale", 90s);
  ASSERT_FALSE(window.empty()) << "the main window did not open";
  if (GetParam().runs_test)
    EXPECT_TRUE(IsFullReport(wine.Report()));
  else
    EXPECT_FALSE(fs::exists(wine.Report()));
  Click(window, kExitX);
  EXPECT_EQ(e2e::WaitExit(pid, 30s), 0);
}

INSTANTIATE_TEST_SUITE_P(QuorvaleExe, WineCommandLine,
                         testing::Values(CommandLineCase{"Upper", "TEST", true},
                                         CommandLineCase{"Lower", "test", true},
                                         CommandLineCase{"Quoted", "\"TEST\"", true},
                                         CommandLineCase{"EmptyPairBefore", "\"\" TEST", true},
                                         CommandLineCase{"FurtherWords", "TEST more", true},
                                         CommandLineCase{"Longer", "TESTS", false},
                                         CommandLineCase{"QuotedWithBlank", "\"TEST \"", false},
                                         CommandLineCase{"SecondWord", "x TEST", false}),
                         [](const testing::TestParamInfo<CommandLineCase>& info) {
                           return info.param.name;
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
  Click(window, kExitX);
  EXPECT_EQ(e2e::WaitExit(pid, 30s), 0);
}

TEST_F(WineTest, ReadOnlyReportShowsTheErrorBoxAndExitsWithOne) {
  WinePrefix wine;
  WriteFileBytes(wine.Report(), "old report");
  e2e::Output({"env", "WINEPREFIX=" + wine.prefix().string(), "WINEDEBUG=-all", "wine", "attrib",
               "+r", "c:\\test960.txt"});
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

TEST_F(WineTest, WithoutTheFontTheWindowStaysInTheTextView) {
  WinePrefix wine;
  const pid_t pid = wine.Start({});
  const std::string window = e2e::WaitForWindow(" Quorvale", 90s);
  ASSERT_FALSE(window.empty());
  EXPECT_EQ(e2e::WindowSize(window), std::make_pair(458, 523));

  Click(window, kCopyX);
  const std::string first = wine.ClipboardBytes();
  const std::vector<std::string> listing = CrLfLines(first);
  ASSERT_EQ(listing.size(), 14u) << first;
  EXPECT_EQ(listing[10], "  White -----------------");
  // The X clipboard gets the same text; Wine's bridge hands it over with LF line ends.
  std::string without_cr;
  for (char c : first)
    if (c != '\r') without_cr += c;
  EXPECT_EQ(e2e::ClipboardText(), without_cr);

  Click(window, kSwitchX);  // disabled
  Click(window, kCopyX);
  EXPECT_EQ(wine.ClipboardBytes(), first);

  bool changed = false;
  for (int i = 0; i < 5 && !changed; ++i) {
    Click(window, kNextX);
    Click(window, kCopyX);
    const std::string next = wine.ClipboardBytes();
    EXPECT_EQ(CrLfLines(next).size(), 14u);
    changed = next != first;
  }
  EXPECT_TRUE(changed);
  Click(window, kExitX);
  EXPECT_EQ(e2e::WaitExit(pid, 30s), 0);
}

TEST_F(WineTest, WithTheFontTheWindowOpensInTheDiagramViewAndSwitches) {
  WinePrefix wine(WinePrefix::Font::Present);
  const pid_t pid = wine.Start({});
  const std::string window = e2e::WaitForWindow(" Quorvale", 90s);
  ASSERT_FALSE(window.empty());
  Click(window, kCopyX);
  const std::vector<std::string> diagram = CrLfLines(wine.ClipboardBytes());
  ASSERT_EQ(diagram.size(), 10u);
  EXPECT_EQ(diagram[0], "XIIIIIIIIY");
  Click(window, kSwitchX);
  Click(window, kCopyX);
  EXPECT_EQ(CrLfLines(wine.ClipboardBytes()).size(), 14u);
  Click(window, kSwitchX);
  Click(window, kCopyX);
  EXPECT_EQ(CrLfLines(wine.ClipboardBytes()), diagram);
  e2e::CloseFromTitleBar(window);
  EXPECT_EQ(e2e::WaitExit(pid, 30s), 0);
}

TEST_F(WineTest, AClipboardHeldByAnotherProgramIsShownAndTheWindowGoesOn) {
  WinePrefix wine;
  const pid_t pid = wine.Start({});
  const std::string window = e2e::WaitForWindow(" Quorvale", 90s);
  ASSERT_FALSE(window.empty());
  Click(window, kCopyX);
  const std::string before = wine.ClipboardBytes();

  const fs::path release = wine.dir() / "release";
  const pid_t holder = wine.StartHelper({"cliphold", "Z:" + release.string()});
  std::this_thread::sleep_for(2s);  // until the helper holds the clipboard
  Click(window, kNextX);
  Click(window, kCopyX);
  const std::string box = e2e::WaitForWindow("Quorvale", 30s);
  ASSERT_FALSE(box.empty()) << "no error box";
  EXPECT_EQ(wine.BoxText("Quorvale"), "Cannot open clipboard.");
  e2e::PressKey(box, "Return");
  WriteFileBytes(release, "");
  EXPECT_EQ(e2e::WaitExit(holder, 30s), 0);
  EXPECT_EQ(wine.ClipboardBytes(), before);

  Click(window, kCopyX);  // the window went on: the new position's listing arrives
  const std::string after = wine.ClipboardBytes();
  EXPECT_EQ(CrLfLines(after).size(), 14u);
  Click(window, kExitX);
  EXPECT_EQ(e2e::WaitExit(pid, 30s), 0);
}

}  // namespace
