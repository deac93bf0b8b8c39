// What the installer and the uninstaller leave when a step fails after their checks,
// under Wine: a file taken by another program on the way, a locked Start menu or
// uninstall entry. Each ends with exit code 1 when what it leaves is not whole, and its
// box names what is left where; no byte of the older install is lost.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "../e2e/process.h"
#include "../support/temp_dir.h"
#include "held_file.h"
#include "installation.h"
#include "wine_prefix.h"

namespace {

using namespace std::chrono_literals;
using namespace installation;
namespace fs = std::filesystem;
using wine::HeldFile;
using wine::WinePrefix;

// The zip's files of `packages`, by name, with their bytes.
std::map<std::string, std::string> PackagedContents(const Packages& packages) {
  std::map<std::string, std::string> contents;
  const std::string folder = "quorvale-" + packages.version + "/";
  for (const std::string& file : ZipFiles(packages))
    contents[file] =
        e2e::Output({"unzip", "-p", packages.zip.string(), folder + file}, nullptr, true);
  return contents;
}

// The files by name, without their bytes when they differ: a program's are long.
testing::AssertionResult SameContents(const std::map<std::string, std::string>& actual,
                                      const std::map<std::string, std::string>& expected) {
  std::string wrong;
  for (const auto& [file, bytes] : expected) {
    const auto found = actual.find(file);
    if (found == actual.end())
      wrong += " " + file + " missing;";
    else if (found->second != bytes)
      wrong += " " + file + " differs;";
  }
  for (const auto& [file, bytes] : actual)
    if (!expected.contains(file)) wrong += " " + file + " is there too;";
  if (wrong.empty()) return testing::AssertionSuccess();
  return testing::AssertionFailure() << wrong;
}

// An upgrade whose putting in place fails at quorvale.exe, held by another program
// from the moment its new copy appears, after LICENSE.txt went in; LICENSE.txt's new
// copy is held too, by a program that lets it be deleted, so the old one cannot get its
// name back until that program lets go. Everything else goes back.
class FailedUpgrade : public InstallerTest {
 protected:
  void SetUp() override {
    InstallerTest::SetUp();
    if (IsSkipped()) return;
    later_ = Later();
    if (!later_) GTEST_SKIP() << "no later version's installer in QUORVALE_UPGRADE_PACKAGES";
  }

  // Installs this build and starts the two holders; the install in *old.
  void InstallAndAwait(WinePrefix& wine, Install* old) {
    ASSERT_EQ(RunSilently(wine, packages_->installer.string()), 0);
    *old = InstallIn(wine);
    Await(wine);
  }
  void Await(WinePrefix& wine, const std::string& program = "quorvale.exe") {
    licence_.emplace(wine, kFolder + "\\LICENSE.txt.quorvale-new", HeldFile::OnceItAppears{"rwd"});
    program_.emplace(wine, kFolder + "\\" + program + ".quorvale-new",
                     HeldFile::OnceItAppears{"rw"});
  }

  // Once both have let go: LICENSE.txt's old copy aside, the new `program` beside the
  // old one, every other file of the old install as it was, and its entry and shortcut.
  void ExpectWhatIsLeft(WinePrefix& wine, const Install& old,
                        const std::string& program = "quorvale.exe") {
    ASSERT_TRUE(licence_->WaitHeld() && program_->WaitHeld())
        << "a holder did not open its file before the installer moved on";
    EXPECT_EQ(licence_->Release(), 0);
    EXPECT_EQ(program_->Release(), 0);
    wine.WaitIdle();
    std::map<std::string, std::string> expected = old.contents;
    expected["LICENSE.txt.quorvale-old"] = expected.at("LICENSE.txt");
    expected.erase("LICENSE.txt");
    expected[program + ".quorvale-new"] = PackagedContents(*later_).at(program);
    const Install left = InstallIn(wine);
    EXPECT_TRUE(SameContents(left.contents, expected));
    EXPECT_EQ(left.entries, old.entries);
    EXPECT_TRUE(left.shortcut);
  }

  std::optional<Packages> later_;
  std::optional<HeldFile> licence_, program_;
};

// Run again, it takes the old file aside back first, so that a second failure of the
// kind (at the other program, whose new copy is not left) loses it no more than the
// first; then, with nothing held, it installs.
TEST_F(FailedUpgrade, SilentUpgradeSaysItLeftTheOldFileAsideAndARunAgainInstalls) {
  WinePrefix wine;
  Install old{};
  ASSERT_NO_FATAL_FAILURE(InstallAndAwait(wine, &old));

  EXPECT_EQ(RunSilently(wine, later_->installer.string()), 1);
  ASSERT_NO_FATAL_FAILURE(ExpectWhatIsLeft(wine, old));

  Await(wine, "quorvale-positions.exe");
  EXPECT_EQ(RunSilently(wine, later_->installer.string()), 1);
  ASSERT_NO_FATAL_FAILURE(ExpectWhatIsLeft(wine, old, "quorvale-positions.exe"));

  ASSERT_EQ(RunSilently(wine, later_->installer.string()), 0);
  ASSERT_NO_FATAL_FAILURE(ExpectTheOneInstall(wine, *later_));
  std::map<std::string, std::string> installed = Contents(Folder(wine));
  installed.erase("uninstall.exe");
  EXPECT_TRUE(SameContents(installed, PackagedContents(*later_)));
}

TEST_F(FailedUpgrade, AskedUpgradeNamesWhatIsLeftWhere) {
  WinePrefix wine;
  Install old{};
  ASSERT_NO_FATAL_FAILURE(InstallAndAwait(wine, &old));

  // Its box comes once the page that says so is closed: NSIS undoes a failed install then.
  const pid_t setup = wine.StartExe(later_->installer.string(), {});
  ASSERT_NO_FATAL_FAILURE(WalkSetupToTheBox(wine, "Installation Aborted"));
  PressOnWizard("Quorvale Setup", "Return");  // Close
  std::string shown;
  ASSERT_TRUE(WaitForShown(wine, "Quorvale Setup",
                           kFolder +
                               "\\LICENSE.txt could not be restored; the older version's file is " +
                               kFolder + "\\LICENSE.txt.quorvale-old.",
                           &shown));
  EXPECT_NE(shown.find("Quorvale " + later_->version +
                       " could not be installed, and what it had changed could not all be "
                       "undone:"),
            std::string::npos)
      << shown;
  EXPECT_NE(shown.find(kFolder + "\\quorvale.exe.quorvale-new of Quorvale " + later_->version +
                       " could not be deleted."),
            std::string::npos)
      << shown;
  PressOnBox("Quorvale Setup", "Return");  // OK
  EXPECT_EQ(e2e::WaitExit(setup, 60s), 1);
  ASSERT_NO_FATAL_FAILURE(ExpectWhatIsLeft(wine, old));
}

// The same failure in a first install, with no old file to put back: the new files
// that cannot go are named, and once let go only the one left beside its place stays,
// in the folder the installer made; no entry, no shortcut.
TEST_F(InstallerTest, AskedFirstInstallThatFailsNamesTheNewFilesLeft) {
  WinePrefix wine;
  HeldFile licence(wine, kFolder + "\\LICENSE.txt.quorvale-new", HeldFile::OnceItAppears{"rwd"});
  HeldFile program(wine, kFolder + "\\quorvale.exe.quorvale-new", HeldFile::OnceItAppears{"rw"});

  const pid_t setup = wine.StartExe(packages_->installer.string(), {});
  ASSERT_NO_FATAL_FAILURE(WalkSetupToTheBox(wine, "Installation Aborted"));
  PressOnWizard("Quorvale Setup", "Return");  // Close
  std::string shown;
  ASSERT_TRUE(WaitForShown(wine, "Quorvale Setup",
                           kFolder + "\\LICENSE.txt of Quorvale " + packages_->version +
                               " could not be deleted.  " + kFolder +
                               "\\quorvale.exe.quorvale-new of Quorvale " + packages_->version +
                               " could not be deleted.",
                           &shown));
  PressOnBox("Quorvale Setup", "Return");  // OK
  EXPECT_EQ(e2e::WaitExit(setup, 60s), 1);

  ASSERT_TRUE(licence.WaitHeld() && program.WaitHeld());
  EXPECT_EQ(licence.Release(), 0);
  EXPECT_EQ(program.Release(), 0);
  wine.WaitIdle();
  EXPECT_TRUE(SameContents(
      Contents(Folder(wine)),
      {{"quorvale.exe.quorvale-new", PackagedContents(*packages_).at("quorvale.exe")}}));
  EXPECT_TRUE(QuorvaleEntries(wine).empty());
  EXPECT_FALSE(fs::exists(Shortcut(wine)));
}

// Once every new file is in place, a shortcut or an entry that cannot be written: the
// install stays, whole and usable, and its box says what is missing and how to
// uninstall it, which then works.
struct Missing {
  const char* label;
  std::function<void(WinePrefix&)> lock;
  const char* box;         // what the box says is missing
  bool needs_permissions;  // mode bits that root would not be stopped by
};
void PrintTo(const Missing& missing, std::ostream* out) {
  *out << missing.label;
}

void LockStartMenu(WinePrefix& wine) {
  const fs::path programs = Shortcut(wine).parent_path();
  fs::create_directories(programs);
  fs::permissions(programs,
                  fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
}
// Wine keeps a key's access list only while its server runs, so the server is started
// for the prefix's life first.
void LockEntry(WinePrefix& wine) {
  wine.StartServer();
  int code = -1;
  wine.Helper({"regreadonly", "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Quorvale"},
              &code);
  ASSERT_EQ(code, 0) << "the helper could not lock the key";
  wine.Wine(
      {"reg", "add", "HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Quorvale",
       "/v", "DisplayName", "/d", "Quorvale", "/f"},
      &code);
  ASSERT_NE(code, 0) << "the locked key took a value";
}

const Missing kMissing[] = {
    {"Shortcut", LockStartMenu,
     "its Start menu shortcut C:\\ProgramData\\Microsoft\\Windows\\Start "
     "Menu\\Programs\\Quorvale.lnk could not be made",
     true},
    {"Entry", LockEntry,
     "its entry in Apps and features could not be written, so it may not be listed or "
     "uninstalled there",
     false},
};

class MissingAfterInstall : public InstallerTest, public testing::WithParamInterface<Missing> {
 protected:
  bool NeedsModeBits() const override { return GetParam().needs_permissions; }

  // The new files whole, and the entry or the shortcut that could be written; then the
  // uninstaller in place, as the box says, removes them.
  void ExpectTheInstallWithout(WinePrefix& wine) {
    std::map<std::string, std::string> packaged = PackagedContents(*packages_);
    std::map<std::string, std::string> contents = Contents(Folder(wine));
    ASSERT_TRUE(contents.contains("uninstall.exe"));
    contents.erase("uninstall.exe");
    EXPECT_TRUE(SameContents(contents, packaged));
    const bool entry_missing = std::string(GetParam().label) == "Entry";
    EXPECT_EQ(QuorvaleEntries(wine).size(), entry_missing ? 0u : 1u);
    EXPECT_EQ(fs::exists(Shortcut(wine)), entry_missing);  // the other one is missing

    EXPECT_EQ(UninstallInPlace(wine), 0);
    ExpectRemovedInPlace(wine);
  }
};

TEST_P(MissingAfterInstall, SilentInstallKeepsTheFilesAndEndsWithOne) {
  WinePrefix wine;
  ASSERT_NO_FATAL_FAILURE(GetParam().lock(wine));

  EXPECT_EQ(RunSilently(wine, packages_->installer.string()), 1);
  ASSERT_NO_FATAL_FAILURE(ExpectTheInstallWithout(wine));
}

TEST_P(MissingAfterInstall, AskedInstallSaysWhatIsMissingAndHowToUninstall) {
  WinePrefix wine;
  ASSERT_NO_FATAL_FAILURE(GetParam().lock(wine));

  const pid_t setup = wine.StartExe(packages_->installer.string(), {});
  ASSERT_NO_FATAL_FAILURE(
      WalkSetupToTheBox(wine, "Quorvale " + packages_->version + " is installed in " + kFolder +
                                  ", and its files are complete and can be used, but " +
                                  GetParam().box + ". To uninstall it, run " + kUninstaller + "."));
  PressOnBox("Quorvale Setup", "Return");  // OK
  ASSERT_TRUE(WaitForShown(wine, "Quorvale Setup", "Completing Quorvale Setup"));
  PressOnWizard("Quorvale Setup", "space");   // "Run Quorvale" off
  PressOnWizard("Quorvale Setup", "Return");  // Finish
  EXPECT_EQ(e2e::WaitExit(setup, 60s), 1);
  ASSERT_NO_FATAL_FAILURE(ExpectTheInstallWithout(wine));
}

INSTANTIATE_TEST_SUITE_P(Parts, MissingAfterInstall, testing::ValuesIn(kMissing),
                         [](const testing::TestParamInfo<Missing>& missing) {
                           return std::string(missing.param.label);
                         });

// Two texts held open by a program that lets them be renamed and deleted: the
// uninstaller renames them aside, and their deletion then waits for that program, so
// they are there after all. Both are named, back under their names with the entry, and
// a run once they are let go removes the rest.
TEST_F(InstallerTest, UninstallThatCannotDeleteTwoFilesNamesBothAndCanBeRunAgain) {
  WinePrefix wine;
  ASSERT_EQ(RunSilently(wine, packages_->installer.string()), 0);
  const Install installed = InstallIn(wine);
  HeldFile licence(wine, kFolder + "\\LICENSE.txt", HeldFile::OnceItAppears{"rwd"});
  HeldFile readme(wine, kFolder + "\\README.txt", HeldFile::OnceItAppears{"rwd"});
  ASSERT_TRUE(licence.WaitHeld() && readme.WaitHeld());

  pid_t uninstall = -1;
  ASSERT_NO_FATAL_FAILURE(WalkUninstallToTheBox(
      wine,
      "Quorvale was not removed completely: " + kFolder + "\\LICENSE.txt and " + kFolder +
          "\\README.txt could not be deleted. Run the uninstaller again.",
      &uninstall));
  PressOnBox("Quorvale Uninstall", "Return");  // OK
  ASSERT_TRUE(WaitForShown(wine, "Quorvale Uninstall", "Uninstallation Aborted"));
  PressOnWizard("Quorvale Uninstall", "Return");  // Close
  EXPECT_EQ(e2e::WaitExit(uninstall, 60s), 1);

  const Install left = InstallIn(wine);
  EXPECT_EQ(left.entries, installed.entries);
  EXPECT_TRUE(left.shortcut);
  std::map<std::string, std::string> expected;
  for (const char* file : {"LICENSE.txt", "README.txt", "uninstall.exe"})
    expected[file] = installed.contents.at(file);
  EXPECT_TRUE(SameContents(left.contents, expected));

  EXPECT_EQ(licence.Release(), 0);
  EXPECT_EQ(readme.Release(), 0);
  EXPECT_EQ(UninstallInPlace(wine), 0);
  ExpectRemovedInPlace(wine);
}

}  // namespace
