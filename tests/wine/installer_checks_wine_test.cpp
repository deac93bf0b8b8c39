// What the installer and the uninstaller check before they change anything, under
// Wine: a file of ours that another program holds open, a folder they may not write, a
// folder path NSIS would quietly swap for its default one, a drive without room. Each
// is refused with exit code 2 and nothing changed: no file, no entry, no shortcut.
#include <gtest/gtest.h>

#include <sys/statvfs.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "../e2e/process.h"
#include "../e2e/x11.h"
#include "../support/temp_dir.h"
#include "held_file.h"
#include "installation.h"
#include "wine_prefix.h"

namespace {

using namespace std::chrono_literals;
using namespace installation;
namespace fs = std::filesystem;
using wine::HeldFile;
using wine::Required;
using wine::WinePrefix;

int InstallSilently(WinePrefix& wine, const fs::path& installer, const std::string& folder) {
  int code = -1;
  wine.Wine({installer.string(), "/S", "/D=" + folder}, &code);
  return code;
}

class HeldOpen : public InstallerTest, public testing::WithParamInterface<const char*> {};

TEST_P(HeldOpen, UninstallInPlaceChangesNothingUntilItIsLetGo) {
  WinePrefix wine;
  ASSERT_EQ(RunSilently(wine, packages_->installer.string()), 0);
  const Install installed = InstallIn(wine);
  HeldFile held(wine, kFolder + "\\" + GetParam());
  ASSERT_TRUE(held.held());

  EXPECT_EQ(UninstallInPlace(wine), 2);
  EXPECT_EQ(InstallIn(wine), installed);

  EXPECT_EQ(held.Release(), 0);
  EXPECT_EQ(UninstallInPlace(wine), 0);
  ExpectRemovedInPlace(wine);
}

// The user's own file of that name, in a folder of theirs, stays as it was.
TEST_P(HeldOpen, SilentInstallBesideAUsersHeldFileMakesNothing) {
  WinePrefix wine;
  const fs::path mine = wine.DriveC() / "Tools";
  fs::create_directories(mine);
  WriteFileBytes(mine / GetParam(), "my own notes\r\n");
  HeldFile held(wine, std::string("C:\\Tools\\") + GetParam());
  ASSERT_TRUE(held.held());

  EXPECT_EQ(InstallSilently(wine, packages_->installer, "C:\\Tools"), 2);
  EXPECT_EQ(FilesIn(mine), std::set<std::string>{GetParam()});
  EXPECT_EQ(ReadFileBytes(mine / GetParam()), "my own notes\r\n");
  EXPECT_TRUE(QuorvaleEntries(wine).empty());
  EXPECT_FALSE(fs::exists(Shortcut(wine)));
}

TEST_P(HeldOpen, AskedUninstallNamesTheFileCancelKeepsItRetryRemovesIt) {
  WinePrefix wine;
  ASSERT_EQ(RunSilently(wine, packages_->installer.string()), 0);
  const Install installed = InstallIn(wine);
  HeldFile held(wine, kFolder + "\\" + GetParam());
  ASSERT_TRUE(held.held());

  ASSERT_NO_FATAL_FAILURE(UninstallAskedCancelThenRetry(wine, HeldBox(GetParam()), installed,
                                                        [&] { EXPECT_EQ(held.Release(), 0); }));
  ExpectRemovedInPlace(wine);
}

INSTANTIATE_TEST_SUITE_P(Texts, HeldOpen, testing::Values("README.txt", "LICENSE.txt"),
                         [](const testing::TestParamInfo<const char*>& text) {
                           const std::string name = text.param;
                           return name.substr(0, name.find('.'));
                         });

// A path of `parts` folders of 40 letters each below C:\.
std::string LongPath(int parts) {
  std::string path = "C:";
  for (int i = 0; i < parts; ++i) path += "\\" + std::string(40, static_cast<char>('a' + i % 26));
  return path;
}

// A folder the installer must refuse, made so by `setup` in the prefix; the /D= value,
// none for the default folder.
struct Refused {
  const char* label;
  std::optional<std::string> folder;
  std::function<void(WinePrefix&)> setup;
  bool needs_permissions = false;  // mode bits that root would not be stopped by
};
void PrintTo(const Refused& refused, std::ostream* out) {
  *out << refused.label;
}

void ReadOnlyFolder(WinePrefix& wine) {
  fs::create_directories(wine.DriveC() / "ReadOnly");
  fs::permissions(wine.DriveC() / "ReadOnly",
                  fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
}
void AFile(WinePrefix& wine) {
  WriteFileBytes(wine.DriveC() / "Tools.txt", "a file\r\n");
}

const Refused kRefused[] = {
    {"ReadOnlyFolder", "C:\\ReadOnly", ReadOnlyFolder, true},
    {"BelowAReadOnlyFolder", "C:\\ReadOnly\\Quorvale", ReadOnlyFolder, true},
    {"AFile", "C:\\Tools.txt", AFile},
    {"BelowAFile", "C:\\Tools.txt\\Quorvale", AFile},
    {"DefaultFolderIsAFile", std::nullopt,
     [](WinePrefix& wine) { WriteFileBytes(Folder(wine), "a file\r\n"); }},
    {"Relative", "Quorvale", [](WinePrefix&) {}},
    {"MissingDrive", "Q:\\Quorvale",
     [](WinePrefix& wine) { fs::remove(wine.prefix() / "dosdevices" / "q:"); }},
    {"OverThePathLimit", LongPath(7), [](WinePrefix&) {}},   // 289 characters
    {"OverNsisOwnLimit", LongPath(26), [](WinePrefix&) {}},  // 1068, which NSIS cut
};

class RefusedFolder : public InstallerTest, public testing::WithParamInterface<Refused> {
 protected:
  bool NeedsModeBits() const override { return GetParam().needs_permissions; }
  int Install(WinePrefix& wine, bool silent) {
    std::vector<std::string> argv = {packages_->installer.string()};
    if (silent) argv.push_back("/S");
    if (GetParam().folder) argv.push_back("/D=" + *GetParam().folder);
    if (silent) {
      int code = -1;
      wine.Wine(argv, &code);
      return code;
    }
    const pid_t setup = wine.StartExe(argv[0], {argv.begin() + 1, argv.end()});
    const std::string box = wine.AnsweredBox("Quorvale Setup");
    shown_ = box;
    return e2e::WaitExit(setup, 60s);
  }
  std::string shown_;
};

TEST_P(RefusedFolder, SilentInstallChangesNothing) {
  WinePrefix wine;
  GetParam().setup(wine);
  wine.WaitIdle();
  const std::set<std::string> before = FilesIn(wine.DriveC());

  EXPECT_EQ(Install(wine, true), 2);
  wine.WaitIdle();
  EXPECT_EQ(FilesIn(wine.DriveC()), before);
  EXPECT_TRUE(QuorvaleEntries(wine).empty());
  EXPECT_FALSE(fs::exists(Shortcut(wine)));
  if (GetParam().folder) {
    EXPECT_FALSE(fs::exists(Folder(wine)));
  }
  EXPECT_FALSE(fs::exists(wine.DriveC() / "ReadOnly" / "Quorvale"));
}

// Asked, a box says what is wrong with the folder, and its OK ends the installer.
TEST_P(RefusedFolder, AskedInstallSaysWhyAndChangesNothing) {
  // The wizard's folder page itself takes no file for a folder.
  if (!GetParam().folder) GTEST_SKIP() << "the default folder is only refused by /S";
  WinePrefix wine;
  GetParam().setup(wine);
  EXPECT_EQ(Install(wine, false), 2);
  const std::string label = GetParam().label;
  const char* expected = label.find("ReadOnly") != std::string::npos ? "cannot be written"
                         : label.find("File") != std::string::npos   ? "is a file, not a folder"
                         : label == "Relative"                       ? "is not a full path"
                         : label == "MissingDrive"                   ? "There is no drive Q:\\"
                                                                     : "characters long";
  EXPECT_NE(shown_.find(expected), std::string::npos) << shown_;
  EXPECT_TRUE(QuorvaleEntries(wine).empty());
  EXPECT_FALSE(fs::exists(Shortcut(wine)));
}

INSTANTIATE_TEST_SUITE_P(Folders, RefusedFolder, testing::ValuesIn(kRefused),
                         [](const testing::TestParamInfo<Refused>& refused) {
                           return std::string(refused.param.label);
                         });

// An install whose folder and files were made read-only afterwards (by an administrator,
// or a backup tool's restore): neither a new install over it nor the uninstaller changes
// anything, and the box says it cannot write, not that a program runs.
class ReadOnlyInstall : public InstallerTest {
 protected:
  bool NeedsModeBits() const override { return true; }
  static void SetWritable(const fs::path& folder, bool writable) {
    const fs::perms write = fs::perms::owner_write | fs::perms::group_write;
    const auto how = writable ? fs::perm_options::add : fs::perm_options::remove;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
      fs::permissions(entry.path(), write, how);
    fs::permissions(folder, write, how);
  }
};

TEST_F(ReadOnlyInstall, InstallAndUninstallChangeNothingAndSaySo) {
  WinePrefix wine;
  ASSERT_EQ(RunSilently(wine, packages_->installer.string()), 0);
  const Install installed = InstallIn(wine);
  SetWritable(Folder(wine), false);

  EXPECT_EQ(RunSilently(wine, packages_->installer.string()), 2);
  EXPECT_EQ(InstallIn(wine), installed);
  EXPECT_EQ(UninstallInPlace(wine), 2);
  EXPECT_EQ(InstallIn(wine), installed);

  pid_t uninstall = wine.StartCommand(UninstallCommand(false));
  ASSERT_TRUE(WaitForShown(wine, "Quorvale Uninstall", "Uninstall Quorvale"));
  PressOnWizard("Quorvale Uninstall", "Return");  // Uninstall
  std::string shown;
  EXPECT_TRUE(WaitForShown(wine, "Quorvale Uninstall",
                           kFolder + " cannot be written: it is read-only", &shown));
  EXPECT_EQ(shown.find("is running"), std::string::npos) << shown;
  PressOnBox("Quorvale Uninstall", "Escape");  // Cancel
  ASSERT_TRUE(WaitForShown(wine, "Quorvale Uninstall", "Uninstallation Aborted"));
  PressOnWizard("Quorvale Uninstall", "Return");  // Close
  EXPECT_EQ(e2e::WaitExit(uninstall, 60s), 2);
  EXPECT_EQ(InstallIn(wine), installed);
  SetWritable(Folder(wine), true);
}

// A small file system of its own that tools/wine-suites mounts (it can only as root)
// at the path in the variable `name`, mapped to drive E: and emptied for each case.
class SmallDrive : public InstallerTest {
 protected:
  explicit SmallDrive(const char* name) : name_(name) {}
  void SetUp() override {
    InstallerTest::SetUp();
    if (IsSkipped()) return;
    drive_ = Required(name_);
    if (drive_.empty() || !fs::is_directory(drive_))
      GTEST_SKIP() << "no drive in " << name_ << " (tools/wine-suites mounts one as root)";
    Empty();
  }
  void TearDown() override {
    if (!drive_.empty() && fs::is_directory(drive_)) Empty();
  }
  void Empty() {
    for (const fs::directory_entry& entry : fs::directory_iterator(drive_))
      fs::remove_all(entry.path());
  }
  void MapDrive(WinePrefix& wine) {
    const fs::path link = wine.prefix() / "dosdevices" / "e:";
    fs::remove(link);
    fs::create_directory_symlink(drive_, link);
  }
  const char* name_;
  fs::path drive_;
};

// QUORVALE_SMALL_DRIVE, filled until less is free than the install needs.
class FullDrive : public SmallDrive {
 protected:
  FullDrive() : SmallDrive("QUORVALE_SMALL_DRIVE") {}
  // Leaves a megabyte free: less than the window program alone.
  void Fill() {
    struct statvfs file_system {};
    ASSERT_EQ(statvfs(drive_.c_str(), &file_system), 0);
    const std::uintmax_t free_bytes =
        static_cast<std::uintmax_t>(file_system.f_bavail) * file_system.f_frsize;
    ASSERT_GT(free_bytes, 1u << 20);
    WriteFileBytes(drive_ / "filler", std::string(free_bytes - (1u << 20), 'x'));
  }
};

// QUORVALE_FEW_FILES_DRIVE has room for every byte but for only four files or folders:
// no check before can see that, so the install fails while it writes, after its
// folder and three files, and must take them back.
class FewFilesDrive : public SmallDrive {
 protected:
  FewFilesDrive() : SmallDrive("QUORVALE_FEW_FILES_DRIVE") {}
};

TEST_F(FewFilesDrive, SilentInstallThatFailsWhileItWritesLeavesNothing) {
  WinePrefix wine;
  MapDrive(wine);

  EXPECT_EQ(InstallSilently(wine, packages_->installer, "E:\\Quorvale"), 2);
  EXPECT_EQ(FilesIn(drive_), std::set<std::string>{});
  EXPECT_FALSE(fs::exists(drive_ / "Quorvale"));
  EXPECT_TRUE(QuorvaleEntries(wine).empty());
  EXPECT_FALSE(fs::exists(Shortcut(wine)));
}

TEST_F(FullDrive, SilentInstallChangesNothing) {
  WinePrefix wine;
  MapDrive(wine);
  ASSERT_NO_FATAL_FAILURE(Fill());

  EXPECT_EQ(InstallSilently(wine, packages_->installer, "E:\\Quorvale"), 2);
  EXPECT_EQ(FilesIn(drive_), std::set<std::string>{"filler"});
  EXPECT_FALSE(fs::exists(drive_ / "Quorvale"));
  EXPECT_TRUE(QuorvaleEntries(wine).empty());
  EXPECT_FALSE(fs::exists(Shortcut(wine)));
}

TEST_F(FullDrive, SilentUpgradeKeepsTheWholeOldInstall) {
  const std::optional<Packages> later = Later();
  if (!later) GTEST_SKIP() << "no later version's installer in QUORVALE_UPGRADE_PACKAGES";
  WinePrefix wine;
  MapDrive(wine);
  ASSERT_EQ(InstallSilently(wine, packages_->installer, "E:\\Quorvale"), 0);
  const Install old = InstallIn(wine, drive_ / "Quorvale");
  ASSERT_FALSE(old.contents.empty());
  ASSERT_NO_FATAL_FAILURE(Fill());

  EXPECT_EQ(RunSilently(wine, later->installer.string()), 2);
  EXPECT_EQ(InstallIn(wine, drive_ / "Quorvale"), old);

  fs::remove(drive_ / "filler");
  ASSERT_EQ(RunSilently(wine, later->installer.string()), 0);
  ASSERT_NO_FATAL_FAILURE(ExpectTheOneInstall(wine, *later, drive_ / "Quorvale"));
}

}  // namespace
