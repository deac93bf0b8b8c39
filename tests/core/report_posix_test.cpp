#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <filesystem>

#include "../support/temp_dir.h"
#include "platform/os/in_out_error.h"
#include "platform/os/locations.h"
#include "platform/os/module_info.h"
#include "platform/os/text_file.h"
#include "tally_fixture.h"

namespace {

namespace fs = std::filesystem;

// Runs WriteReport in a child process's body and prints the error it raised.
void PrintReportFailure() {
  try {
    ::Test::WriteReport();
    std::fprintf(stderr, "no error\n");
  } catch (const platform::EInOutError& e) {
    std::fprintf(stderr, "code %d: %s\n", e.ErrorCode, e.what());
  }
}

struct ReportObstacle {
  const char* name;
  void (*lay)(const TempDir& dir);
  int code;
  const char* message;
};

class ReportObstacles : public TallyTest, public testing::WithParamInterface<ReportObstacle> {};

TEST_P(ReportObstacles, RaiseTheRuntimesError) {
  TempDir dir(/*enter=*/true);
  GetParam().lay(dir);
  try {
    ::Test::WriteReport();
    ADD_FAILURE() << "no error raised";
  } catch (const platform::EInOutError& e) {
    EXPECT_EQ(e.ErrorCode, GetParam().code);
    EXPECT_STREQ(e.what(), GetParam().message);
    // The raise site lies in this program's image, so its offset is within the file.
    ASSERT_NE(e.RaiseAddress(), nullptr);
    EXPECT_LT(platform::ImageOffset(e.RaiseAddress()), fs::file_size("/proc/self/exe"));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Posix, ReportObstacles,
    testing::Values(
        // Root ignores permission bits, but not a folder standing where the file goes.
        ReportObstacle{"FolderAtPath",
                       [](const TempDir&) { fs::create_directory(platform::ReportPath()); }, 5,
                       "File access denied"},
        ReportObstacle{
            "DiskFull",
            [](const TempDir&) { fs::create_symlink("/dev/full", platform::ReportPath()); }, ENOSPC,
            "I/O error 28"},
        ReportObstacle{"WorkingFolderGone",
                       [](const TempDir& dir) {
                         fs::create_directory(dir / "gone");
                         fs::current_path(dir / "gone");
                         fs::remove(dir / "gone");
                       },
                       2, "File not found"},
        ReportObstacle{"DanglingSymlinkIntoMissingFolder",
                       [](const TempDir& dir) {
                         fs::create_symlink(dir / "no-such-folder" / "r.txt",
                                            platform::ReportPath());
                       },
                       2, "File not found"},
        ReportObstacle{"PathThroughAFile",
                       [](const TempDir& dir) {
                         WriteFileBytes(dir / "plain", "");
                         fs::create_symlink(dir / "plain" / "r.txt", platform::ReportPath());
                       },
                       3, "Invalid filename"}),
    [](const testing::TestParamInfo<ReportObstacle>& info) { return info.param.name; });

TEST(IoResultFromOsError, MapsErrnoToTheRuntimesCodes) {
  struct Case {
    int error;
    const char* message;
  } cases[] = {
      {ENOENT, "File not found"},         {ENOTDIR, "Invalid filename"},
      {ENAMETOOLONG, "Invalid filename"}, {EMFILE, "Too many open files"},
      {ENFILE, "Too many open files"},    {EACCES, "File access denied"},
      {EPERM, "File access denied"},      {EROFS, "File access denied"},
      {EISDIR, "File access denied"},     {EIO, "I/O error 5"},
      {ENOSPC, "I/O error 28"},           {EFBIG, "I/O error 27"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(platform::InOutMessage(platform::IoResultFromOsError(c.error)), c.message) << c.error;
}

using ReportDeathTest = TallyTest;

TEST_F(ReportDeathTest, TooManyOpenFiles) {
  TempDir dir(/*enter=*/true);
  const auto child = [] {
    // Raise one error before the limit, so the sanitizers' runtime has read what it
    // needs about the error's type while it can still open files.
    try {
      throw platform::EInOutError({4, true}, nullptr);
    } catch (const platform::EInOutError& e) {
      std::fprintf(stderr, "warm-up %d: %s\n", e.ErrorCode, e.what());
    }
    const rlimit low{3, 3};
    setrlimit(RLIMIT_NOFILE, &low);
    PrintReportFailure();
    std::_Exit(0);
  };
  EXPECT_EXIT(child(), testing::ExitedWithCode(0), "code 4: Too many open files");
  EXPECT_FALSE(fs::exists(platform::ReportPath()));
}

TEST_F(ReportDeathTest, LateFailureKeepsWhatReachedTheFile) {
  TempDir dir(/*enter=*/true);
  for (int slot = 1; slot <= ::Test::kSlots; ++slot) {
    char letters[9];
    std::snprintf(letters, sizeof letters, "R%07d", slot);
    ::Test::TestPositions[slot] = Key(letters);
    ::Test::TestCounts[slot] = slot * 37;
  }
  // The whole report, written where nothing stops it.
  ::Test::WriteReport();
  const std::string whole = ReadFileBytes(platform::ReportPath());
  ASSERT_GT(whole.size(), 3 * platform::TextFile::kBufferSize);

  // The same report into a file that may not grow past a limit between two buffers.
  const rlim_t limit = 2 * platform::TextFile::kBufferSize + 1000;
  const auto child = [limit] {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit small{limit, limit};
    setrlimit(RLIMIT_FSIZE, &small);
    PrintReportFailure();
    std::_Exit(0);
  };
  EXPECT_EXIT(child(), testing::ExitedWithCode(0), "code 27: I/O error 27");
  const std::string cut = ReadFileBytes(platform::ReportPath());
  EXPECT_EQ(cut.size(), limit);
  EXPECT_EQ(cut, whole.substr(0, limit));
}

}  // namespace
