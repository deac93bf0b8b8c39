/*
 * Checks where the diagram font is looked for on a POSIX system, and that only a regular file
 * counts as existing. The path is worked out from XDG_DATA_HOME and HOME, which belong to the
 * whole process, so the first test changes them row by row and sets them again at its end.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "../support/temp_dir.h"
#include "platform/os/file_exists.h"
#include "platform/os/locations.h"

namespace {

TEST(FontFilePath, IsInTheUsersDataFolderOfAnyLength) {
  // A name well past the 256 bytes the Windows query has room for.
  const std::string long_folder = "/data/" + std::string(300, 'x');
  // An unset, empty or relative XDG_DATA_HOME falls back to .local/share under HOME. If HOME is
  // then relative or unset too, there is no path.
  struct Case {
    const char* xdg_data_home;  // nullptr: unset
    const char* home;
    std::optional<std::string> path;
  } cases[] = {
      {"/data/home", "/home/u", "/data/home/fonts/dgha____.ttf"},
      {nullptr, "/home/u", "/home/u/.local/share/fonts/dgha____.ttf"},
      {"", "/home/u", "/home/u/.local/share/fonts/dgha____.ttf"},
      {"relative/path", "/home/u", "/home/u/.local/share/fonts/dgha____.ttf"},
      {long_folder.c_str(), "/home/u", long_folder + "/fonts/dgha____.ttf"},
      {nullptr, "relative", std::nullopt},
      {nullptr, nullptr, std::nullopt},
  };
  // Copied into a string before the loop, because setenv and unsetenv may invalidate the pointer
  // getenv returned.
  const std::string saved_home = std::getenv("HOME") ? std::getenv("HOME") : "";
  for (const Case& c : cases) {
    c.xdg_data_home ? setenv("XDG_DATA_HOME", c.xdg_data_home, 1) : unsetenv("XDG_DATA_HOME");
    c.home ? setenv("HOME", c.home, 1) : unsetenv("HOME");
    EXPECT_EQ(platform::FontFilePath(), c.path)
        << (c.xdg_data_home ? c.xdg_data_home : "(unset)") << " " << (c.home ? c.home : "(unset)");
  }
  setenv("HOME", saved_home.c_str(), 1);
  unsetenv("XDG_DATA_HOME");
}

TEST(FileExists, OnlyForAFile) {
  TempDir dir;
  WriteFileBytes(dir / "file", "x");
  std::filesystem::create_directory(dir / "folder");
  EXPECT_TRUE(platform::FileExists((dir / "file").string()));
  // A folder must not pass for the file, even though its path exists.
  EXPECT_FALSE(platform::FileExists((dir / "folder").string()));
  EXPECT_FALSE(platform::FileExists((dir / "missing").string()));
  EXPECT_FALSE(platform::FileExists(""));
}

}  // namespace
