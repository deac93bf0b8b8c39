#include <fcntl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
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
        ReportObstacle{"WorkingFolderGone",
                       [](const TempDir& dir) {
                         fs::create_directory(dir / "gone");
                         fs::current_path(dir / "gone");
                         fs::remove(dir / "gone");
                       },
                       2, "File not found"},
        // Whatever stands at the name besides a file of its own is refused before it is
        // opened for writing or emptied: where the link points is never looked at.
        ReportObstacle{
            "SymlinkToFullDevice",
            [](const TempDir&) { fs::create_symlink("/dev/full", platform::ReportPath()); }, 5,
            "File access denied"},
        ReportObstacle{"DanglingSymlinkIntoMissingFolder",
                       [](const TempDir& dir) {
                         fs::create_symlink(dir / "no-such-folder" / "r.txt",
                                            platform::ReportPath());
                       },
                       5, "File access denied"},
        ReportObstacle{"SymlinkThroughAFile",
                       [](const TempDir& dir) {
                         WriteFileBytes(dir / "plain", "");
                         fs::create_symlink(dir / "plain" / "r.txt", platform::ReportPath());
                       },
                       5, "File access denied"},
        ReportObstacle{"FifoWithoutReader",
                       [](const TempDir&) { ASSERT_EQ(mkfifo(platform::ReportPath(), 0666), 0); },
                       5, "File access denied"}),
    [](const testing::TestParamInfo<ReportObstacle>& instance) { return instance.param.name; });

// A hard link shares its bytes with the file's other names: refused, it must not have
// been emptied first.
TEST_F(TallyTest, RefusedHardLinkKeepsTheSharedBytes) {
  TempDir dir(/*enter=*/true);
  WriteFileBytes(dir / "other", "kept\n");
  fs::create_hard_link(dir / "other", platform::ReportPath());
  EXPECT_THROW(::Test::WriteReport(), platform::EInOutError);
  EXPECT_EQ(ReadFileBytes(dir / "other"), "kept\n");
  EXPECT_EQ(fs::hard_link_count(dir / "other"), 2u);
}

// A FIFO with a reader opens at once; it is still no file, so nothing goes into it.
TEST_F(TallyTest, FifoWithAReaderGetsNothing) {
  TempDir dir(/*enter=*/true);
  ASSERT_EQ(mkfifo(platform::ReportPath(), 0666), 0);
  const int reader = ::open(platform::ReportPath(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  try {
    ::Test::WriteReport();
    ADD_FAILURE() << "no error raised";
  } catch (const platform::EInOutError& e) {
    EXPECT_STREQ(e.what(), "File access denied");
  }
  char byte;
  EXPECT_EQ(::read(reader, &byte, 1), 0) << "bytes reached the FIFO";
  ::close(reader);
}

// A full disk, reached without a link: a tmpfs of two pages, which the report outgrows.
TEST_F(TallyTest, FullDiskKeepsTheBuffersThatFitted) {
  TempDir dir;
  fs::create_directory(dir / "small");
  if (::mount("tmpfs", (dir / "small").c_str(), "tmpfs", 0, "size=8k") != 0)
    GTEST_SKIP() << "cannot mount a tmpfs here (" << std::strerror(errno)
                 << "); the full-disk case needs one";
  const auto unmount = [&dir] { ::umount2((dir / "small").c_str(), MNT_DETACH); };
  for (int slot = 1; slot <= ::Test::kSlots; ++slot) {  // a report of 18240 bytes
    ::Test::TestPositions[slot] = Key("RNBQKBNR");
    ::Test::TestCounts[slot] = 1000;
  }
  const fs::path previous = fs::current_path();
  fs::current_path(dir / "small");
  try {
    ::Test::WriteReport();
    ADD_FAILURE() << "no error raised";
  } catch (const platform::EInOutError& e) {
    EXPECT_EQ(e.ErrorCode, ENOSPC);
    EXPECT_STREQ(e.what(), "I/O error 28");
  }
  const std::string kept = ReadFileBytes(platform::ReportPath());
  fs::current_path(previous);
  unmount();
  EXPECT_EQ(kept.size(), 2 * platform::TextFile::kBufferSize);
}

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
