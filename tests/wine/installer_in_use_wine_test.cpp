// The installer and the uninstaller while a program of ours runs from the folder they
// would change, under Wine: Windows keeps a running program's file from being replaced
// or deleted, so each must leave either the whole old install or the whole new one, and
// the registry entry to match, silently (exit code 2) and when asked (Cancel, Retry).
#include <gtest/gtest.h>

#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "../e2e/process.h"
#include "../e2e/x11.h"
#include "held_file.h"
#include "installation.h"
#include "window/frm_main_layout.h"
#include "wine_prefix.h"

namespace {

using namespace std::chrono_literals;
using namespace installation;
using wine::HeldFile;
using wine::WinePrefix;

// An installed program started from the install folder, kept running until Stop: the
// window program with its window open, the console program blocked on a full pipe.
class RunningInstalled {
 public:
  RunningInstalled(WinePrefix& wine, const std::string& file)
      : window_program_(file == "quorvale.exe") {
    const std::string exe = kFolder + "\\" + file;
    if (window_program_) {
      pid_ = wine.StartExe(exe, {});
      window_ = e2e::WaitForWindow(" Quorvale", 90s);
      running_ = !window_.empty();
    } else {
      pid_ = wine.StartExe(exe, {"--count", "4294967295", "--format", "number"}, {}, &output_);
      pollfd ready{.fd = output_, .events = POLLIN, .revents = 0};
      running_ = poll(&ready, 1, 90'000) == 1;
    }
  }
  ~RunningInstalled() {
    if (pid_ > 0) Stop();
  }

  bool running() const { return running_; }

  // Ends it as its user would: Exit, or the reader of its output going away.
  int Stop() {
    if (window_program_ && !window_.empty()) e2e::ClickButton(window_, Main::layout::kExitButton);
    if (output_ >= 0) close(output_);
    output_ = -1;
    const int code = e2e::WaitExit(pid_, 60s);
    pid_ = -1;
    return code;
  }

 private:
  bool window_program_;
  pid_t pid_ = -1;
  int output_ = -1;
  std::string window_;
  bool running_ = false;
};

std::string RunningBox(const std::string& name) {
  return name + " is running from " + kFolder + ". Close it, then choose Retry.";
}

struct Program {
  const char* file;
  const char* name;  // as the box names it
  const char* label;
};
void PrintTo(const Program& program, std::ostream* out) {
  *out << program.file;
}
const Program kPrograms[] = {{"quorvale.exe", "Quorvale", "Window"},
                             {"quorvale-positions.exe", "quorvale-positions", "Console"}};

class FilesInUse : public InstallerTest, public testing::WithParamInterface<Program> {
 protected:
  void SetUp() override {
    InstallerTest::SetUp();
    if (IsSkipped()) return;
    later_ = Later();
  }

  // Installs this build, then starts GetParam()'s program from the install.
  void InstallAndRun(WinePrefix& wine, std::optional<RunningInstalled>& program) {
    ASSERT_EQ(RunSilently(wine, packages_->installer.string()), 0);
    program.emplace(wine, GetParam().file);
    ASSERT_TRUE(program->running()) << GetParam().file << " did not start";
  }

  std::optional<Packages> later_;
};

TEST_P(FilesInUse, SilentUpgradeChangesNothingWhileTheOldVersionRuns) {
  if (!later_) GTEST_SKIP() << "no later version's installer in QUORVALE_UPGRADE_PACKAGES";
  WinePrefix wine;
  std::optional<RunningInstalled> program;
  ASSERT_NO_FATAL_FAILURE(InstallAndRun(wine, program));
  const Install old = InstallIn(wine);

  EXPECT_EQ(RunSilently(wine, later_->installer.string()), 2);
  EXPECT_EQ(InstallIn(wine), old);

  EXPECT_EQ(program->Stop(), 0);
  ASSERT_EQ(RunSilently(wine, later_->installer.string()), 0);
  ASSERT_NO_FATAL_FAILURE(ExpectTheOneInstall(wine, *later_));
  EXPECT_NE(ReadFileBytes(Folder(wine) / GetParam().file), old.contents.at(GetParam().file));
}

TEST_P(FilesInUse, UninstallInPlaceChangesNothingWhileItRunsAndSaysSo) {
  WinePrefix wine;
  std::optional<RunningInstalled> program;
  ASSERT_NO_FATAL_FAILURE(InstallAndRun(wine, program));
  const Install installed = InstallIn(wine);

  EXPECT_EQ(UninstallInPlace(wine), 2);
  EXPECT_EQ(InstallIn(wine), installed);

  EXPECT_EQ(program->Stop(), 0);
  EXPECT_EQ(UninstallInPlace(wine), 0);
  ExpectRemovedInPlace(wine);
}

TEST_P(FilesInUse, UpgradeAskedCancelKeepsTheOldRetryAfterTheEndInstallsTheNew) {
  if (!later_) GTEST_SKIP() << "no later version's installer in QUORVALE_UPGRADE_PACKAGES";
  WinePrefix wine;
  std::optional<RunningInstalled> program;
  ASSERT_NO_FATAL_FAILURE(InstallAndRun(wine, program));
  const Install old = InstallIn(wine);

  ASSERT_NO_FATAL_FAILURE(SetupAskedCancelThenRetry(wine, *later_, RunningBox(GetParam().name), old,
                                                    [&] { EXPECT_EQ(program->Stop(), 0); }));
  const auto entries = QuorvaleEntries(wine);
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries.begin()->second.at("DisplayVersion"), later_->version);
  EXPECT_NE(ReadFileBytes(Folder(wine) / GetParam().file), old.contents.at(GetParam().file));
}

TEST_P(FilesInUse, UninstallAskedCancelKeepsItRetryAfterTheEndRemovesIt) {
  WinePrefix wine;
  std::optional<RunningInstalled> program;
  ASSERT_NO_FATAL_FAILURE(InstallAndRun(wine, program));
  const Install installed = InstallIn(wine);

  ASSERT_NO_FATAL_FAILURE(UninstallAskedCancelThenRetry(
      wine, RunningBox(GetParam().name), installed, [&] { EXPECT_EQ(program->Stop(), 0); }));
  ExpectRemovedInPlace(wine);
}

INSTANTIATE_TEST_SUITE_P(Programs, FilesInUse, testing::ValuesIn(kPrograms),
                         [](const testing::TestParamInfo<Program>& program) {
                           return std::string(program.param.label);
                         });

// The older install in one folder, the new one going to another: both are checked.
TEST_F(InstallerTest, SilentInstallElsewhereChangesNothingWhileTheOldInstallRuns) {
  WinePrefix wine;
  ASSERT_EQ(RunSilently(wine, packages_->installer.string()), 0);
  RunningInstalled program(wine, "quorvale.exe");
  ASSERT_TRUE(program.running());
  const Install old = InstallIn(wine);

  int code = -1;
  wine.Wine({packages_->installer.string(), "/S", "/D=C:\\Elsewhere"}, &code);
  EXPECT_EQ(code, 2);
  EXPECT_EQ(InstallIn(wine), old);
  EXPECT_FALSE(fs::exists(wine.DriveC() / "Elsewhere"));
}

// A text of ours that another program holds open (a viewer), which no check for
// running programs sees and which an older uninstaller would go on past: the whole old
// install stays, entry and shortcut too, and once it is let go the upgrade goes in.
class TextHeldOpen : public InstallerTest, public testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    InstallerTest::SetUp();
    if (IsSkipped()) return;
    later_ = Later();
    if (!later_) GTEST_SKIP() << "no later version's installer in QUORVALE_UPGRADE_PACKAGES";
  }

  // Installs this build, then holds GetParam()'s text of it open; the install in *old.
  void InstallAndHold(WinePrefix& wine, std::optional<HeldFile>& held, Install* old) {
    ASSERT_EQ(RunSilently(wine, packages_->installer.string()), 0);
    *old = InstallIn(wine);
    held.emplace(wine, kFolder + "\\" + GetParam());
    ASSERT_TRUE(held->held()) << "the helper did not open the file";
  }

  std::optional<Packages> later_;
};

TEST_P(TextHeldOpen, SilentUpgradeKeepsTheWholeOldInstall) {
  WinePrefix wine;
  std::optional<HeldFile> held;
  Install old{};
  ASSERT_NO_FATAL_FAILURE(InstallAndHold(wine, held, &old));

  EXPECT_EQ(RunSilently(wine, later_->installer.string()), 2);
  EXPECT_EQ(InstallIn(wine), old);

  EXPECT_EQ(held->Release(), 0);
  ASSERT_EQ(RunSilently(wine, later_->installer.string()), 0);
  ASSERT_NO_FATAL_FAILURE(ExpectTheOneInstall(wine, *later_));
}

TEST_P(TextHeldOpen, AskedUpgradeNamesTheFileCancelKeepsTheOldRetryInstallsTheNew) {
  WinePrefix wine;
  std::optional<HeldFile> held;
  Install old{};
  ASSERT_NO_FATAL_FAILURE(InstallAndHold(wine, held, &old));
  ASSERT_NO_FATAL_FAILURE(SetupAskedCancelThenRetry(wine, *later_, HeldBox(GetParam()), old,
                                                    [&] { EXPECT_EQ(held->Release(), 0); }));
  const auto entries = QuorvaleEntries(wine);
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries.begin()->second.at("DisplayVersion"), later_->version);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TextHeldOpen, testing::Values("README.txt", "LICENSE.txt"),
    [](const testing::TestParamInfo<const char*>& text) {
      return std::string(text.param).substr(0, std::string(text.param).find('.'));
    });

}  // namespace
