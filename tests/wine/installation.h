#pragma once

// The Windows packages of a build and what installing them leaves in a Wine prefix: the
// files, the registry's uninstall entries, the shortcut. Shared by the installer suites.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../e2e/process.h"
#include "../e2e/x11.h"
#include "../support/temp_dir.h"
#include "wine_prefix.h"

namespace installation {

namespace fs = std::filesystem;
using wine::Required;
using wine::WinePrefix;

inline const std::string kFolder = "C:\\Program Files\\Quorvale";
inline const std::string kInstalledExe = kFolder + "\\quorvale.exe";
inline const std::string kUninstaller = kFolder + "\\uninstall.exe";

// One version's packages: quorvale-VERSION-setup.exe and quorvale-VERSION-windows.zip.
struct Packages {
  std::string version;
  fs::path installer, zip;
};

// The packages in `folder`, which holds one version's; none when it holds no installer.
inline std::optional<Packages> PackagesIn(const std::string& folder) {
  if (folder.empty() || !fs::is_directory(folder)) return std::nullopt;
  const std::string head = "quorvale-", tail = "-setup.exe";
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name.size() > head.size() + tail.size() && name.starts_with(head) && name.ends_with(tail)) {
      const std::string version = name.substr(head.size(), name.size() - head.size() - tail.size());
      return Packages{version, entry.path(),
                      fs::path(folder) / ("quorvale-" + version + "-windows.zip")};
    }
  }
  return std::nullopt;
}

// Every file below `dir`, by its path relative to it.
inline std::set<std::string> FilesIn(const fs::path& dir) {
  std::set<std::string> files;
  if (!fs::is_directory(dir)) return files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(dir))
    if (!entry.is_directory()) files.insert(fs::relative(entry.path(), dir).generic_string());
  return files;
}

// The zip's entries as unzip lists them, one name a line.
inline std::vector<std::string> ZipNames(const fs::path& zip) {
  int code = -1;
  std::istringstream listing(e2e::Output({"unzip", "-Z1", zip.string()}, &code));
  EXPECT_EQ(code, 0) << "unzip could not list " << zip;
  std::vector<std::string> names;
  for (std::string name; std::getline(listing, name);) names.push_back(name);
  return names;
}

// The files of the zip's one folder, by their names in it.
inline std::set<std::string> ZipFiles(const Packages& packages) {
  const std::string folder = "quorvale-" + packages.version + "/";
  std::set<std::string> files;
  for (const std::string& name : ZipNames(packages.zip)) {
    EXPECT_TRUE(name.starts_with(folder)) << name << " lies outside " << folder;
    if (name.size() > folder.size() && !name.ends_with("/"))
      files.insert(name.substr(folder.size()));
  }
  return files;
}

// The values of every key below `key`, name to data as reg prints them ("0x40a" for a
// number), read with Wine's own reg.
using Values = std::map<std::string, std::string>;
inline std::map<std::string, Values> RegistryTree(WinePrefix& wine, const std::string& key) {
  std::istringstream out(wine.Wine({"reg", "query", key, "/s"}));
  std::map<std::string, Values> tree;
  Values* values = nullptr;
  for (std::string line; std::getline(out, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.starts_with("HKEY_")) {
      values = &tree[line];
      continue;
    }
    const std::size_t type = line.find("    REG_", 4);  // "    Name    REG_SZ    Data"
    if (values == nullptr || !line.starts_with("    ") || type == std::string::npos) continue;
    const std::size_t data = line.find("    ", type + 4);
    (*values)[line.substr(4, type - 4)] = data == std::string::npos ? "" : line.substr(data + 4);
  }
  return tree;
}

// The entries of "Apps and features" named Quorvale, by their keys.
inline std::map<std::string, Values> QuorvaleEntries(WinePrefix& wine) {
  std::map<std::string, Values> entries;
  for (const auto& [key, values] :
       RegistryTree(wine, "HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall")) {
    const auto name = values.find("DisplayName");
    if (name != values.end() && name->second == "Quorvale") entries[key] = values;
  }
  return entries;
}

// Runs an installer or uninstaller in the prefix with /S, the silent mode.
inline int RunSilently(WinePrefix& wine, const std::string& program) {
  int code = -1;
  wine.Wine({program, "/S"}, &code);
  return code;
}

// The uninstaller as a script that needs its result runs it: in place, waited for, its
// exit code the result (`_?=` must come last and unquoted, so wine's own quoting of its
// arguments would not do). Interactive without /S.
inline std::string UninstallCommand(bool silent) {
  return "\"" + kUninstaller + "\"" + (silent ? " /S" : "") + " _?=" + kFolder;
}
inline int UninstallInPlace(WinePrefix& wine) {
  return e2e::WaitExit(wine.StartCommand(UninstallCommand(true)), std::chrono::minutes(2));
}

// True when every program of the prefix has ended within a minute.
inline bool EveryProgramEnds(WinePrefix& wine) {
  std::vector<std::string> argv = {"timeout", "60"};
  for (const std::string& part : wine.InPrefix("wineserver", {"-w"})) argv.push_back(part);
  int code = -1;
  e2e::Output(argv, &code);
  return code == 0;
}

// Waits until the windows whose title starts with `title` ("Quorvale Setup", "Quorvale
// Uninstall": the wizard, its pages and its boxes) show `text`, as the Windows helper
// lists them; what they showed goes to *shown.
inline testing::AssertionResult WaitForShown(WinePrefix& wine, const std::string& title,
                                             const std::string& text,
                                             std::string* shown = nullptr) {
  std::string listed;
  const bool found = e2e::WaitFor(
      [&] {
        listed = wine.Helper({"controls", title});
        return listed.find(text) != std::string::npos;
      },
      std::chrono::seconds(90));
  if (shown != nullptr) *shown = listed;
  if (found) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "no \"" << text << "\" in:\n" << listed;
}

// Presses `key` on the installer's or the uninstaller's wizard, its title `title`
// ("Quorvale Setup", "Quorvale Uninstall") on the first page and with a blank after it
// on the others; on the message box over it, titled `title` alone, with `box`.
inline void PressOnWizard(const std::string& title, const std::string& key) {
  const std::string later = e2e::WaitForWindow(title + " ", std::chrono::milliseconds(0));
  e2e::PressKey(later.empty() ? e2e::WaitForWindow(title, std::chrono::seconds(30)) : later, key);
}
inline void PressOnBox(const std::string& title, const std::string& key) {
  e2e::PressKey(e2e::WaitForWindow(title, std::chrono::seconds(30)), key);
}

// Every file below `dir` with its bytes, to tell one install from another.
inline std::map<std::string, std::string> Contents(const fs::path& dir) {
  std::map<std::string, std::string> contents;
  if (!fs::is_directory(dir)) return contents;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(dir))
    if (!entry.is_directory())
      contents[fs::relative(entry.path(), dir).generic_string()] = ReadFileBytes(entry.path());
  return contents;
}

// The registry's keys, as the prefix's hives name them on disk.
inline std::set<std::string> RegistryKeys(WinePrefix& wine) {
  std::set<std::string> keys;
  for (const char* hive : {"system.reg", "user.reg"}) {
    std::istringstream text(ReadFileBytes(wine.prefix() / hive));
    for (std::string line; std::getline(text, line);)
      if (line.starts_with("[")) keys.insert(line.substr(0, line.rfind(']') + 1));
  }
  return keys;
}

inline fs::path Folder(WinePrefix& wine) {
  return wine.DriveC() / "Program Files" / "Quorvale";
}
inline fs::path Shortcut(WinePrefix& wine) {
  return wine.DriveC() / "ProgramData/Microsoft/Windows/Start Menu/Programs/Quorvale.lnk";
}

// What an uninstaller run in place leaves once it has removed Quorvale: itself alone
// (it cannot delete itself, nor so the folder: the script that ran it does), and no
// entry or shortcut.
inline void ExpectRemovedInPlace(WinePrefix& wine) {
  EXPECT_EQ(FilesIn(Folder(wine)), std::set<std::string>{"uninstall.exe"});
  EXPECT_TRUE(QuorvaleEntries(wine).empty());
  EXPECT_FALSE(fs::exists(Shortcut(wine)));
}

// What an install is: its files byte for byte, the uninstall entries, the shortcut.
struct Install {
  std::map<std::string, std::string> contents;
  std::map<std::string, Values> entries;
  bool shortcut;
  bool operator==(const Install&) const = default;
};
// In the default folder, or in `folder` (a Unix path into the prefix).
inline Install InstallIn(WinePrefix& wine, const fs::path& folder = {}) {
  return {Contents(folder.empty() ? Folder(wine) : folder), QuorvaleEntries(wine),
          fs::exists(Shortcut(wine))};
}
inline void PrintTo(const Install& install, std::ostream* out) {
  *out << "files";
  for (const auto& [file, bytes] : install.contents)
    *out << " " << file << "(" << bytes.size() << ")";
  for (const auto& [key, values] : install.entries)
    *out << "; " << key << " version "
         << (values.contains("DisplayVersion") ? values.at("DisplayVersion") : "?");
  *out << (install.shortcut ? "; shortcut" : "; no shortcut");
}

inline testing::AssertionResult EveryLineEndsWithCrLf(const std::string& text) {
  if (text.empty() || !text.ends_with("\r\n"))
    return testing::AssertionFailure() << "no CR LF at the end";
  for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1))
    if (at == 0 || text[at - 1] != '\r')
      return testing::AssertionFailure() << "a bare line feed at byte " << at;
  return testing::AssertionSuccess();
}

// `packages`' version as the one install in `folder` (the default one when none): one
// entry, of its version, and the zip's files with the uninstaller beside them.
inline void ExpectTheOneInstall(WinePrefix& wine, const Packages& packages,
                                const fs::path& folder = {}) {
  const auto entries = QuorvaleEntries(wine);
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries.begin()->second.at("DisplayVersion"), packages.version);
  std::set<std::string> expected = ZipFiles(packages);
  expected.insert("uninstall.exe");
  EXPECT_EQ(FilesIn(folder.empty() ? Folder(wine) : folder), expected);
}

// The box that stops the installer and the uninstaller at a file of ours that another
// program holds open.
inline std::string HeldBox(const std::string& file) {
  return kFolder + "\\" + file + " is open in another program. Close it, then choose Retry.";
}

// A box that stops the asked installer or uninstaller while something it would change is
// in use (a program running, a file held) must let the user choose: Cancel ends it with
// exit code 2 and `before` as it was; asked again, once `let_go` has freed what the box
// names, Retry runs it to its last page and exit code 0. These walk it there and back.

// The installer's pages walked with Return up to the box that says `box`.
inline void WalkSetupToTheBox(WinePrefix& wine, const std::string& box) {
  ASSERT_TRUE(WaitForShown(wine, "Quorvale Setup", "Welcome to Quorvale Setup"));
  PressOnWizard("Quorvale Setup", "Return");
  ASSERT_TRUE(WaitForShown(wine, "Quorvale Setup", "License Agreement"));
  PressOnWizard("Quorvale Setup", "Return");  // I Agree
  ASSERT_TRUE(WaitForShown(wine, "Quorvale Setup", "Choose Install Location"));
  PressOnWizard("Quorvale Setup", "Return");  // Install
  ASSERT_TRUE(WaitForShown(wine, "Quorvale Setup", box));
}

// The installer `later` asked over the install `before`, stopped by `box`.
inline void SetupAskedCancelThenRetry(WinePrefix& wine, const Packages& later,
                                      const std::string& box, const Install& before,
                                      const std::function<void()>& let_go) {
  pid_t setup = wine.StartExe(later.installer.string(), {});
  ASSERT_NO_FATAL_FAILURE(WalkSetupToTheBox(wine, box));
  PressOnBox("Quorvale Setup", "Escape");  // Cancel
  ASSERT_TRUE(WaitForShown(wine, "Quorvale Setup", "Installation Aborted"));
  PressOnWizard("Quorvale Setup", "Return");  // Close
  EXPECT_EQ(e2e::WaitExit(setup, std::chrono::seconds(60)), 2);
  EXPECT_EQ(InstallIn(wine), before);

  setup = wine.StartExe(later.installer.string(), {});
  ASSERT_NO_FATAL_FAILURE(WalkSetupToTheBox(wine, box));
  let_go();
  PressOnBox("Quorvale Setup", "Return");  // Retry
  ASSERT_TRUE(WaitForShown(wine, "Quorvale Setup", "Completing Quorvale Setup"));
  PressOnWizard("Quorvale Setup", "space");   // "Run Quorvale" off
  PressOnWizard("Quorvale Setup", "Return");  // Finish
  EXPECT_EQ(e2e::WaitExit(setup, std::chrono::seconds(60)), 0);
}

// The uninstaller started asked and taken past its first page to the box that says
// `box`; its process in *uninstall.
inline void WalkUninstallToTheBox(WinePrefix& wine, const std::string& box, pid_t* uninstall) {
  *uninstall = wine.StartCommand(UninstallCommand(false));
  ASSERT_TRUE(WaitForShown(wine, "Quorvale Uninstall", "Uninstall Quorvale"));
  PressOnWizard("Quorvale Uninstall", "Return");  // Uninstall
  ASSERT_TRUE(WaitForShown(wine, "Quorvale Uninstall", box));
}

// The uninstaller asked in the install `before`, stopped by `box`.
inline void UninstallAskedCancelThenRetry(WinePrefix& wine, const std::string& box,
                                          const Install& before,
                                          const std::function<void()>& let_go) {
  pid_t uninstall = -1;
  ASSERT_NO_FATAL_FAILURE(WalkUninstallToTheBox(wine, box, &uninstall));
  PressOnBox("Quorvale Uninstall", "Escape");  // Cancel
  ASSERT_TRUE(WaitForShown(wine, "Quorvale Uninstall", "Uninstallation Aborted"));
  PressOnWizard("Quorvale Uninstall", "Return");  // Close
  EXPECT_EQ(e2e::WaitExit(uninstall, std::chrono::seconds(60)), 2);
  EXPECT_EQ(InstallIn(wine), before);

  ASSERT_NO_FATAL_FAILURE(WalkUninstallToTheBox(wine, box, &uninstall));
  let_go();
  PressOnBox("Quorvale Uninstall", "Return");  // Retry
  ASSERT_TRUE(WaitForShown(wine, "Quorvale Uninstall", "Completing Quorvale Uninstall"));
  PressOnWizard("Quorvale Uninstall", "Return");  // Finish
  EXPECT_EQ(e2e::WaitExit(uninstall, std::chrono::seconds(60)), 0);
}

class InstallerTest : public wine::WineTest {
 protected:
  void SetUp() override {
    WineTest::SetUp();
    if (IsSkipped()) return;
    packages_ = PackagesIn(Required("QUORVALE_PACKAGES"));
    if (!packages_) GTEST_SKIP() << "no installer in QUORVALE_PACKAGES";
    if (NeedsModeBits() && geteuid() == 0)
      GTEST_SKIP() << "as root no mode bit stops a write (tools/wine-suites runs as quorvale-ci)";
  }
  // A case that makes a folder or file read-only by its mode bits, which stop no write
  // of root's.
  virtual bool NeedsModeBits() const { return false; }
  // A later version's packages, for the upgrade cases; none when tools/test built none.
  static std::optional<Packages> Later() {
    return PackagesIn(Required("QUORVALE_UPGRADE_PACKAGES"));
  }

  std::optional<Packages> packages_;
};

}  // namespace installation
