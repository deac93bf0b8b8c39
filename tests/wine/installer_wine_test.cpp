// The Windows packages as a user meets them, under Wine: the installer run silently in a
// fresh prefix, a later version installed over it, the uninstaller, and the zip.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../e2e/process.h"
#include "../e2e/window_text.h"
#include "../e2e/x11.h"
#include "../support/temp_dir.h"
#include "installation.h"
#include "quorvale/version.h"
#include "window/frm_main_layout.h"
#include "wine_prefix.h"

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;
using wine::Required;
using wine::WinePrefix;
using namespace installation;

TEST_F(InstallerTest, SilentInstallPutsTheFilesTheShortcutAndOneEntryInPlace) {
  EXPECT_EQ(packages_->version, quorvale::kVersion);
  WinePrefix wine;
  ASSERT_EQ(RunSilently(wine, packages_->installer.string()), 0);
  // /S skips the finish page, and with it "Run Quorvale": nothing of the prefix runs on.
  EXPECT_TRUE(EveryProgramEnds(wine)) << "a program still runs after the silent install";

  // The zip's files and the uninstaller, in the 32-bit Program Files without a version.
  std::set<std::string> expected = ZipFiles(*packages_);
  expected.insert("uninstall.exe");
  EXPECT_EQ(FilesIn(Folder(wine)), expected);
  EXPECT_EQ(ReadFileBytes(Folder(wine) / "quorvale.exe"), ReadFileBytes(WinePrefix::Exe()));
  EXPECT_NE(ReadFileBytes(Shortcut(wine)).find(kInstalledExe), std::string::npos)
      << "no Start menu shortcut to " << kInstalledExe << " for all users";

  const auto entries = QuorvaleEntries(wine);
  ASSERT_EQ(entries.size(), 1u);
  const auto& [key, values] = *entries.begin();
  EXPECT_TRUE(key.ends_with("\\Uninstall\\Quorvale")) << key;
  EXPECT_EQ(values.at("DisplayVersion"), packages_->version);
  EXPECT_EQ(values.at("Publisher"), "Quorvale developers");
  EXPECT_EQ(values.at("DisplayIcon"), kInstalledExe + ",0");
  EXPECT_EQ(values.at("InstallLocation"), kFolder);
  EXPECT_EQ(values.at("UninstallString"), "\"" + kUninstaller + "\"");
  EXPECT_EQ(values.at("QuietUninstallString"), "\"" + kUninstaller + "\" /S");
  // In KB, as "Apps and features" shows it: what the folder holds.
  std::uintmax_t bytes = 0;
  for (const std::string& file : FilesIn(Folder(wine))) bytes += fs::file_size(Folder(wine) / file);
  EXPECT_NEAR(static_cast<double>(std::stoul(values.at("EstimatedSize"), nullptr, 16)),
              static_cast<double>(bytes) / 1024, 8.0);

  // The installed program runs its test and opens its window.
  const pid_t pid = wine.StartExe(kInstalledExe, {"TEST"});
  const std::string window = e2e::WaitForWindow(" Quorvale", 90s);
  ASSERT_FALSE(window.empty()) << "the installed program opened no window";
  EXPECT_TRUE(e2e::IsFullReport(ReadFileBytes(wine.Report())));
  e2e::ClickButton(window, Main::layout::kExitButton);
  EXPECT_EQ(e2e::WaitExit(pid, 30s), 0);
}

TEST_F(InstallerTest, ALaterVersionInstalledOverItLeavesOneEntryWithTheNewVersion) {
  const std::optional<Packages> later = Later();
  if (!later) GTEST_SKIP() << "no later version's installer in QUORVALE_UPGRADE_PACKAGES";
  ASSERT_NE(later->version, packages_->version);
  WinePrefix wine;
  ASSERT_EQ(RunSilently(wine, packages_->installer.string()), 0);
  ASSERT_EQ(RunSilently(wine, later->installer.string()), 0);

  ASSERT_NO_FATAL_FAILURE(ExpectTheOneInstall(wine, *later));
  const std::string resources = wine.Helper({"resources", kInstalledExe});
  EXPECT_NE(resources.find("FileVersion=" + later->version + "\r\n"), std::string::npos)
      << resources;
  EXPECT_TRUE(fs::exists(Shortcut(wine)));
}

TEST_F(InstallerTest, SilentUninstallLeavesNoFileAndNoKeyBehind) {
  WinePrefix wine;
  wine.WaitIdle();
  const std::set<std::string> before = FilesIn(wine.DriveC());
  const std::set<std::string> keys_before = RegistryKeys(wine);
  ASSERT_EQ(RunSilently(wine, packages_->installer.string()), 0);
  ASSERT_TRUE(fs::exists(Folder(wine) / "uninstall.exe"));

  // The uninstaller starts a copy of itself outside the folder it removes, and returns.
  EXPECT_EQ(RunSilently(wine, kUninstaller), 0);
  EXPECT_TRUE(e2e::WaitFor([&] { return !fs::exists(Folder(wine)); }, 60s))
      << "the program's folder is still there";
  wine.WaitIdle();
  EXPECT_TRUE(QuorvaleEntries(wine).empty());

  std::vector<std::string> left, gone;
  const std::set<std::string> after = FilesIn(wine.DriveC());
  std::ranges::set_difference(after, before, std::back_inserter(left));
  std::ranges::set_difference(before, after, std::back_inserter(gone));
  EXPECT_TRUE(left.empty()) << "left behind: " << testing::PrintToString(left);
  EXPECT_TRUE(gone.empty()) << "removed: " << testing::PrintToString(gone);

  // No key of ours, and no value that names the program's folder or shortcut (the
  // user's own folder may carry the name: the test user is quorvale-ci).
  std::vector<std::string> keys_left;
  std::ranges::set_difference(RegistryKeys(wine), keys_before, std::back_inserter(keys_left));
  EXPECT_TRUE(keys_left.empty()) << "keys left: " << testing::PrintToString(keys_left);
  for (const char* hive : {"system.reg", "user.reg"}) {
    std::string text = ReadFileBytes(wine.prefix() / hive);
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const char* ours : {"program files\\\\quorvale", "quorvale.lnk"})
      EXPECT_EQ(text.find(ours), std::string::npos) << hive << " still names " << ours;
  }
}

// The uninstaller removes the folder only when the installer made it: one chosen with
// /D= that was there before stays, empty as it was.
TEST_F(InstallerTest, UninstallKeepsAFolderThatWasThereBefore) {
  WinePrefix wine;
  const fs::path mine = wine.DriveC() / "Tools";
  fs::create_directories(mine);
  int code = -1;
  wine.Wine({packages_->installer.string(), "/S", "/D=C:\\Tools"}, &code);
  ASSERT_EQ(code, 0);
  ASSERT_TRUE(fs::exists(mine / "quorvale.exe"));

  EXPECT_EQ(RunSilently(wine, "C:\\Tools\\uninstall.exe"), 0);
  EXPECT_TRUE(e2e::WaitFor([&] { return !fs::exists(mine / "uninstall.exe"); }, 60s))
      << "the uninstaller is still there";
  wine.WaitIdle();
  EXPECT_TRUE(fs::is_directory(mine)) << "a folder the installer did not make is gone";
  EXPECT_TRUE(FilesIn(mine).empty());
  EXPECT_TRUE(QuorvaleEntries(wine).empty());
}

TEST_F(InstallerTest, TheZipHoldsTheProgramsAndTheTextsWithCrLf) {
  EXPECT_EQ(packages_->zip.filename().string(),
            std::string("quorvale-") + quorvale::kVersion + "-windows.zip");
  const std::set<std::string> files = ZipFiles(*packages_);
  for (const char* name : {"quorvale.exe", "quorvale-positions.exe", "README.txt", "LICENSE.txt"})
    EXPECT_TRUE(files.contains(name)) << name << " missing";
  for (const std::string& name : files)
    EXPECT_TRUE(name == "README.txt" || name == "LICENSE.txt" ||
                (name.ends_with(".exe") && name.find('/') == std::string::npos))
        << name << " is neither a program nor one of the texts";

  const std::string folder = "quorvale-" + packages_->version + "/";
  const auto member = [&](const std::string& name) {
    return e2e::Output({"unzip", "-p", packages_->zip.string(), folder + name}, nullptr, true);
  };
  const std::string licence = member("LICENSE.txt");
  EXPECT_TRUE(
      licence.starts_with("MIT License\r\n\r\nCopyright (c) 2026 the Quorvale developers\r\n"))
      << licence.substr(0, 80);
  EXPECT_TRUE(EveryLineEndsWithCrLf(licence));
  const std::string readme = member("README.txt");
  // A short guide for Windows users in plain text, not the project's Markdown README.
  EXPECT_TRUE(readme.starts_with("Quorvale\r\n========\r\n")) << readme.substr(0, 80);
  EXPECT_TRUE(EveryLineEndsWithCrLf(readme));
  EXPECT_LT(readme.size(), 8192u);
  for (const char* markdown : {"```", "![", "## ", "tools/"})
    EXPECT_EQ(readme.find(markdown), std::string::npos) << markdown;
  EXPECT_EQ(member("quorvale.exe"), ReadFileBytes(WinePrefix::Exe()));
}

}  // namespace
