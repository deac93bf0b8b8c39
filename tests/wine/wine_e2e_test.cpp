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

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;
using namespace e2e;  // the window's layout

std::string FromHex(const std::string& hex) {
  std::string bytes;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
    bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
  return bytes;
}

std::string Required(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

// One Wine prefix of its own, with or without the diagram font's file in its Fonts.
class WinePrefix {
 public:
  enum class Font { Missing, Present };

  explicit WinePrefix(Font font = Font::Missing) {
    e2e::Output({"cp", "-a", Required("QUORVALE_WINE_TEMPLATE"), prefix().string()});
    if (font == Font::Present)
      WriteFileBytes(DriveC() / "windows" / "Fonts" / "dgha____.ttf", "not really a font");
  }
  ~WinePrefix() { e2e::Output({"env", "WINEPREFIX=" + prefix().string(), "wineserver", "-k"}); }

  fs::path prefix() const { return dir_ / "prefix"; }
  fs::path DriveC() const { return prefix() / "drive_c"; }
  fs::path Report() const { return DriveC() / "test960.txt"; }

  std::vector<std::string> Env() const {
    return {"WINEPREFIX=" + prefix().string(), "WINEDEBUG=-all"};
  }

  // Starts quorvale.exe with the arguments wine passes on.
  pid_t Start(const std::vector<std::string>& arguments) {
    std::vector<std::string> argv = {"wine", Exe()};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    return e2e::Spawn(argv, dir_.path(), Env());
  }

  // Starts quorvale.exe with exactly this Windows command line after its own path.
  pid_t StartWithCommandLine(const std::string& tail) {
    std::vector<std::string> env = Env();
    env.push_back("QUORVALE_COMMAND_LINE=" + Exe() + " " + tail);
    return e2e::Spawn({"wine", Helper(), "launch"}, dir_.path(), env);
  }

  // Runs the Windows helper in this prefix and returns what it printed.
  std::string Helper(const std::vector<std::string>& arguments, int* code = nullptr) {
    std::vector<std::string> argv = {"env"};
    for (const std::string& var : Env()) argv.push_back(var);
    argv.push_back("wine");
    argv.push_back(Helper());
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    return e2e::Output(argv, code);
  }

  pid_t StartHelper(const std::vector<std::string>& arguments) {
    std::vector<std::string> argv = {"wine", Helper()};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    return e2e::Spawn(argv, dir_.path(), Env());
  }

  // The clipboard's CF_TEXT up to its terminating NUL, which must be there.
  std::string ClipboardBytes() {
    std::string bytes = FromHex(Helper({"clipread"}));
    if (bytes.empty() || bytes.back() != '\0') return "<no terminating NUL>";
    bytes.pop_back();
    return bytes;
  }
  std::string BoxText(const std::string& title) { return FromHex(Helper({"boxtext", title})); }

  const TempDir& dir() const { return dir_; }

 private:
  static std::string Exe() { return Required("QUORVALE_WINDOWS_BUILD") + "/quorvale.exe"; }
  static std::string Helper() {
    return Required("QUORVALE_WINDOWS_BUILD") + "/tests/wine_helper.exe";
  }
  TempDir dir_;
};

class WineTest : public testing::Test {
 protected:
  void SetUp() override {
    if (Required("QUORVALE_WINE_TEMPLATE").empty() || Required("QUORVALE_WINDOWS_BUILD").empty())
      GTEST_SKIP() << "QUORVALE_WINE_TEMPLATE and QUORVALE_WINDOWS_BUILD are not set";
  }
};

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

// A report that another program holds open fails with Windows' own number, and the
// other program's file keeps its bytes.
TEST_F(WineTest, ReportHeldOpenByAnotherProgramIsIoError32) {
  WinePrefix wine;
  WriteFileBytes(wine.Report(), "held elsewhere");
  const fs::path release = wine.dir() / "release";
  const fs::path holding = wine.dir() / "holding";
  const pid_t holder = wine.StartHelper(
      {"filehold", "c:\\test960.txt", "Z:" + release.string(), "Z:" + holding.string()});
  for (int i = 0; i < 3000 && !fs::exists(holding); ++i) std::this_thread::sleep_for(10ms);
  ASSERT_TRUE(fs::exists(holding)) << "the helper did not open the file";
  const pid_t pid = wine.Start({"TEST"});
  const std::string box = e2e::WaitForWindow("Application Error", 90s);
  ASSERT_FALSE(box.empty()) << "no error box";
  const std::string text = wine.BoxText("Application Error");
  EXPECT_EQ(text.substr(0, 40), "Exception EInOutError in module quorvale");
  EXPECT_NE(text.find(".\r\nI/O error 32."), std::string::npos) << text;
  EXPECT_FALSE(e2e::WindowShown(" Quorvale"));
  e2e::PressKey(box, "Return");
  EXPECT_EQ(e2e::WaitExit(pid, 30s), 1);
  WriteFileBytes(release, "");
  EXPECT_EQ(e2e::WaitExit(holder, 30s), 0);
  EXPECT_EQ(ReadFileBytes(wine.Report()), "held elsewhere");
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
