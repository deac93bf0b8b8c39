/*
 * Runs the platform layer's path, error, report and clipboard functions against the real system,
 * without the main window. The report cases share one fixed path on drive C and global tallies, so
 * each must leave that path free for the next. Clipboard contents are read back through the Win32
 * API, independently of the code that put them there.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <filesystem>

#include "../core/tally_fixture.h"
#include "../support/temp_dir.h"
#include "platform/kit/desktop.h"
#include "platform/os/file_exists.h"
#include "platform/os/in_out_error.h"
#include "platform/os/locations.h"
#include "platform/os/module_info.h"
#include "win32_helpers.h"

namespace {

namespace fs = std::filesystem;

TEST(FileExists, OnlyForAFile) {
  TempDir dir;
  WriteFileBytes(dir / "file", "x");
  fs::create_directory(dir / "folder");
  EXPECT_TRUE(platform::FileExists((dir / "file").string()));
  EXPECT_FALSE(platform::FileExists((dir / "folder").string()));
  EXPECT_FALSE(platform::FileExists((dir / "missing").string()));
}

TEST(FontFilePath, IsInTheWindowsDirectorysFontsFolder) {
  char directory[MAX_PATH];
  const UINT length = GetWindowsDirectoryA(directory, MAX_PATH);
  ASSERT_GT(length, 0u);
  // Windows gives the directory without a trailing backslash unless it is a drive's root, so the
  // separator is added here.
  EXPECT_EQ(platform::FontFilePath(), std::string(directory) + "\\Fonts\\dgha____.ttf");
}

TEST(IoResultFromOsError, NamesTheFourCausesOfTheTable) {
  struct Case {
    int error;
    const char* message;
  } cases[] = {
      {ERROR_FILE_NOT_FOUND, "File not found"},
      {ERROR_PATH_NOT_FOUND, "Invalid filename"},
      {ERROR_TOO_MANY_OPEN_FILES, "Too many open files"},
      {ERROR_ACCESS_DENIED, "File access denied"},
      {ERROR_DISK_FULL, "I/O error 112"},
      {ERROR_SHARING_VIOLATION, "I/O error 32"},
  };
  // The last two errors have no wording of their own and keep their Windows codes: ERROR_DISK_FULL
  // is 112, ERROR_SHARING_VIOLATION is 32.
  for (const Case& c : cases)
    EXPECT_EQ(platform::InOutMessage(platform::IoResultFromOsError(c.error)), c.message);
}

// The report goes to c:\test960.txt; each case leaves the drive as it found it.
class ReportOnDriveC : public TallyTest {
 protected:
  void TearDown() override {
    // Windows refuses to delete a read-only file, so the attribute is cleared before the removal,
    // even when a case stopped halfway.
    SetFileAttributesA(platform::ReportPath(), FILE_ATTRIBUTE_NORMAL);
    // The error code overload keeps a report that was never written from throwing here.
    std::error_code ignored;
    fs::remove(platform::ReportPath(), ignored);
    TallyTest::TearDown();
  }
  // Catches EInOutError only; another exception type leaves this helper and fails the test by
  // itself.
  void ExpectFailure(int code, const char* message) {
    try {
      ::Test::WriteReport();
      ADD_FAILURE() << "no error raised";
    } catch (const platform::EInOutError& e) {
      EXPECT_EQ(e.ErrorCode, code);
      EXPECT_STREQ(e.what(), message);
      // The raise site lies in this program's image, so its offset is within the file.
      ASSERT_NE(e.RaiseAddress(), nullptr);
      char exe[MAX_PATH];
      GetModuleFileNameA(nullptr, exe, MAX_PATH);
      EXPECT_LT(platform::ImageOffset(e.RaiseAddress()), fs::file_size(exe));
      EXPECT_EQ(platform::ModuleFileName(), "quorvale_win32_tests.exe");
    }
  }
};

TEST_F(ReportOnDriveC, IsWrittenThere) {
  EXPECT_STREQ(platform::ReportPath(), "c:\\test960.txt");
  ::Test::TestPositions[1] = Key("RNBQKBNR");
  ::Test::TestCounts[1] = 1000;
  ::Test::WriteReport();
  const std::string report = ReadFileBytes(platform::ReportPath());
  EXPECT_EQ(report.substr(0, 19), "RNBQKBNR :   1000\r\n");
  // The first entry takes 19 bytes and the other 959 take 8 each: 19 + 7672 = 7691.
  EXPECT_EQ(report.size(), 19u + 959u * 8);
}

TEST_F(ReportOnDriveC, ReadOnlyReportIsAccessDenied) {
  WriteFileBytes(platform::ReportPath(), "old report");
  SetFileAttributesA(platform::ReportPath(), FILE_ATTRIBUTE_READONLY);
  ExpectFailure(5, "File access denied");
  SetFileAttributesA(platform::ReportPath(), FILE_ATTRIBUTE_NORMAL);
  // The old bytes show that the refused write did not truncate the file.
  EXPECT_EQ(ReadFileBytes(platform::ReportPath()), "old report");
}

TEST_F(ReportOnDriveC, FolderAtTheReportPathIsAccessDenied) {
  fs::create_directory(platform::ReportPath());
  ExpectFailure(5, "File access denied");
  fs::remove(platform::ReportPath());
}

TEST(Clipboard, HoldsTheTextAsItsOnlyCfText) {
  const std::string text = "line one\r\nline two\r\n";
  platform::PutClipboardText(text);
  EXPECT_EQ(ClipboardBytes(), text);
  platform::PutClipboardText("");
  EXPECT_EQ(ClipboardBytes(), "");
}

TEST(Clipboard, HeldByAnotherWindowRaisesCannotOpenClipboard) {
  platform::PutClipboardText("before");
  {
    ClipboardHolder holder;
    // Had the holder failed to open the clipboard, the put below could succeed and prove nothing.
    ASSERT_TRUE(holder.Opened());
    ExpectCannotOpenClipboard([&] { platform::PutClipboardText("after"); });
  }
  // Read only after the holder is gone, since until then ClipboardBytes would return "<cannot
  // open>".
  EXPECT_EQ(ClipboardBytes(), "before");
}

}  // namespace
