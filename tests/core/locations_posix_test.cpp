#include <gtest/gtest.h>

#include <cstdlib>

#include "../support/temp_dir.h"
#include "platform/os/file_exists.h"
#include "platform/os/locations.h"

namespace {

std::string Query(unsigned size, unsigned* result) {
  char buffer[512] = "untouched";
  *result = platform::WindowsDirectory(buffer, size);
  return buffer;
}

TEST(WindowsDirectory, IsTheUsersDataFolder) {
  struct Case {
    const char* xdg_data_home;  // nullptr: unset
    const char* home;
    const char* directory;
  } cases[] = {
      {"/data/home", "/home/u", "/data/home"},
      {nullptr, "/home/u", "/home/u/.local/share"},
      {"", "/home/u", "/home/u/.local/share"},
      {"relative/path", "/home/u", "/home/u/.local/share"},
      {nullptr, nullptr, ""},
  };
  const std::string saved_home = std::getenv("HOME") ? std::getenv("HOME") : "";
  for (const Case& c : cases) {
    c.xdg_data_home ? setenv("XDG_DATA_HOME", c.xdg_data_home, 1) : unsetenv("XDG_DATA_HOME");
    c.home ? setenv("HOME", c.home, 1) : unsetenv("HOME");
    unsigned length = 0;
    const std::string got = Query(256, &length);
    if (c.directory[0] == '\0') {
      EXPECT_EQ(length, 0u);
    } else {
      EXPECT_EQ(got, c.directory);
      EXPECT_EQ(length, std::string(c.directory).size());
    }
  }
  setenv("HOME", saved_home.c_str(), 1);
  unsetenv("XDG_DATA_HOME");
}

TEST(WindowsDirectory, ReportsTheSizeNeededWhenTheBufferIsTooSmall) {
  setenv("XDG_DATA_HOME", "/0123456789", 1);
  unsigned length = 0;
  EXPECT_EQ(Query(11, &length), "untouched");
  EXPECT_EQ(length, 12u);
  EXPECT_EQ(Query(12, &length), "/0123456789");
  EXPECT_EQ(length, 11u);
  unsetenv("XDG_DATA_HOME");
}

TEST(FileExists, OnlyForAFile) {
  TempDir dir;
  WriteFileBytes(dir / "file", "x");
  std::filesystem::create_directory(dir / "folder");
  EXPECT_TRUE(platform::FileExists((dir / "file").string()));
  EXPECT_FALSE(platform::FileExists((dir / "folder").string()));
  EXPECT_FALSE(platform::FileExists((dir / "missing").string()));
  EXPECT_FALSE(platform::FileExists(""));
}

}  // namespace
