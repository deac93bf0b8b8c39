// What the shipped program does when its report meets something other than a plain
// folder, or when it has no display: the error box or one line on standard error, exit
// code 1, never a hang, a signal death or a file changed outside test960.txt.
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "../support/box_lines.h"
#include "../support/report_lines.h"
#include "../support/temp_dir.h"
#include "process.h"
#include "window/frm_main_layout.h"
#include "window_text.h"
#include "x11.h"

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// A display number no X server of this machine uses.
constexpr const char* kWrongDisplay = ":4095";

// The folder the program runs in, and what a case lays there.
struct Scene {
  TempDir dir;
  fs::path cwd = dir.path();
  int reader = -1;      // the test's read end of a FIFO
  fs::path mounted;     // a tmpfs of the case's own
  std::string program;  // the program's copy under another name; "" for the build's
  ~Scene() {
    if (reader >= 0) ::close(reader);
    if (!mounted.empty()) ::umount2(mounted.c_str(), MNT_DETACH);
  }
  fs::path Report() const { return cwd / "test960.txt"; }
};

enum class Display { Xvfb, Unset, Wrong };
enum class Outcome {
  Box,         // the "Application Error" box, exit 1
  StderrBox,   // the box's two lines on standard error, exit 1
  StderrLine,  // one line naming the problem on standard error, exit 1
  StderrGone,  // the same, into a pipe whose reader has gone: still exit 1
  Window,      // the main window, which Exit ends with code 0
};

struct FaultCase {
  const char* name;
  std::vector<std::string> arguments;
  Display display;
  void (*lay)(Scene&);  // may skip the test
  Outcome outcome;
  // Box outcomes: the box's second line. StderrLine: the problem after the program's
  // name and ": cannot open the window: ".
  const char* text;
  void (*check)(const Scene&);  // the files afterwards
  rlim_t file_size_limit = RLIM_INFINITY;
  const char* platform = nullptr;  // QT_QPA_PLATFORM
  // Box outcomes: the report was opened before the failure, so the program holds it
  // open while the box is up.
  bool report_held = false;
};

void PrintTo(const FaultCase& c, std::ostream* out) {
  *out << c.name;
}

// The report's bytes up to a failure: whole lines of the format, then at most a
// piece of one.
bool IsStartOfReport(const std::string& bytes) {
  const std::size_t end = bytes.rfind("\r\n");
  const std::size_t whole = end == std::string::npos ? 0 : end + 2;
  return ParseReport(bytes.substr(0, whole)).has_value() && bytes.size() - whole < 19;
}

// The program as a shell starts it (e2e::Start): e2e::ProgramEnvironment with the case's
// display, the case's file-size limit, standard error into a file.
pid_t Start(const Scene& scene, const FaultCase& c, const fs::path& stderr_file) {
  std::vector<std::string> words = {scene.program.empty() ? e2e::Binary() : scene.program};
  words.insert(words.end(), c.arguments.begin(), c.arguments.end());
  std::vector<std::string> set, unset;
  if (c.display == Display::Unset) unset.push_back("DISPLAY");
  if (c.display == Display::Wrong) set.push_back(std::string("DISPLAY=") + kWrongDisplay);
  if (c.platform != nullptr) set.push_back(std::string("QT_QPA_PLATFORM=") + c.platform);
  int err = -1;
  if (c.outcome == Outcome::StderrGone) {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) == 0) {
      ::close(ends[0]);
      err = ends[1];
    }
  } else {
    err = ::open(stderr_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  }
  const pid_t pid = e2e::Start({.argv = words,
                                .cwd = scene.cwd,
                                .env = e2e::ProgramEnvironment(scene.dir.path(), set, unset),
                                .error = err,
                                .file_size_limit = c.file_size_limit});
  if (err != -1) ::close(err);
  return pid;
}

// The box's text as its Ctrl+C copies it, read while the box is open.
std::string CopiedBoxText(const std::string& box) {
  e2e::PressKey(box, "ctrl+c");
  std::string text;
  e2e::WaitFor(
      [&text] {
        text = e2e::Output({"xclip", "-o", "-selection", "clipboard", "-t", "UTF8_STRING"}, nullptr,
                           /*raw=*/true);
        return text.rfind("Exception ", 0) == 0;
      },
      10s);
  return text;
}

// The box's two lines with the raise site's 8 hexadecimal digits in place.
testing::AssertionResult AreBoxLines(const std::string& text, const std::string& module,
                                     const std::string& message) {
  if (BoxMessage(text, "EInOutError", module, "\n") == message) return testing::AssertionSuccess();
  return testing::AssertionFailure()
         << "not the box's lines for " << module << ": [" << text << "]";
}

void Nothing(Scene&) {}

void NoReport(const Scene& s) {
  EXPECT_FALSE(fs::exists(fs::symlink_status(s.Report())));
}

void FullReport(const Scene& s) {
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(s.Report())));
  EXPECT_TRUE(e2e::IsFullReport(ReadFileBytes(s.Report())));
}

void FolderAtReport(Scene& s) {
  fs::create_directory(s.Report());
}

void FolderStays(const Scene& s) {
  EXPECT_TRUE(fs::is_directory(fs::symlink_status(s.Report())));
}

const std::string kPrecious = "someone else's file\n";

void SymlinkToOtherFile(Scene& s) {
  WriteFileBytes(s.dir / "other.txt", kPrecious);
  fs::create_symlink("other.txt", s.Report());
}

void OtherFileUntouched(const Scene& s) {
  EXPECT_EQ(ReadFileBytes(s.dir / "other.txt"), kPrecious);
  EXPECT_TRUE(fs::is_symlink(s.Report()));
}

void DanglingSymlink(Scene& s) {
  fs::create_symlink("missing.txt", s.Report());
}

void TargetNotCreated(const Scene& s) {
  EXPECT_FALSE(fs::exists(s.dir / "missing.txt"));
  EXPECT_TRUE(fs::is_symlink(s.Report()));
}

void HardLinkToOtherFile(Scene& s) {
  WriteFileBytes(s.dir / "other.txt", kPrecious);
  fs::create_hard_link(s.dir / "other.txt", s.Report());
}

void BothNamesUntouched(const Scene& s) {
  EXPECT_EQ(ReadFileBytes(s.dir / "other.txt"), kPrecious);
  EXPECT_EQ(ReadFileBytes(s.Report()), kPrecious);
  EXPECT_EQ(fs::hard_link_count(s.Report()), 2u);
}

void Fifo(Scene& s) {
  ASSERT_EQ(::mkfifo(s.Report().c_str(), 0666), 0) << std::strerror(errno);
}

void FifoWithReader(Scene& s) {
  Fifo(s);
  s.reader = ::open(s.Report().c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(s.reader, 0) << std::strerror(errno);
}

void FifoStays(const Scene& s) {
  EXPECT_TRUE(fs::is_fifo(fs::symlink_status(s.Report())));
}

void NothingReadFromFifo(const Scene& s) {
  FifoStays(s);
  char byte;
  EXPECT_EQ(::read(s.reader, &byte, 1), 0) << "bytes reached the FIFO";
}

// The full device's own node, placed at the report's name.
void FullDevice(Scene& s) {
  if (::mknod(s.Report().c_str(), S_IFCHR | 0666, makedev(1, 7)) != 0)
    GTEST_SKIP() << "cannot make a device node here (" << std::strerror(errno) << ")";
}

void DeviceStays(const Scene& s) {
  EXPECT_TRUE(fs::is_character_file(fs::symlink_status(s.Report())));
}

void StartOfReport(const Scene& s) {
  const std::string bytes = ReadFileBytes(s.Report());
  EXPECT_EQ(bytes.size(), 8192u);
  EXPECT_TRUE(IsStartOfReport(bytes));
}

// Two pages of room: the report's first two buffers fit, the third does not.
void SmallDisk(Scene& s) {
  fs::create_directory(s.dir / "disk");
  if (::mount("tmpfs", (s.dir / "disk").c_str(), "tmpfs", 0, "size=8k") != 0)
    GTEST_SKIP() << "cannot mount a tmpfs here (" << std::strerror(errno)
                 << "); the full-disk case needs one";
  s.mounted = s.dir / "disk";
  s.cwd = s.mounted;
}

void EarlierReport(Scene& s) {
  WriteFileBytes(s.Report(), std::string(30000, 'x'));
}

// The program under a name with a letter outside ASCII, in UTF-8 as Linux spells it.
const std::string kAccentedName = "quorval\xC3\xA9";

void AccentedProgram(Scene& s) {
  s.program = (s.dir / "bin" / kAccentedName).string();
  fs::create_directory(s.dir / "bin");
  fs::copy_file(e2e::Binary(), s.program);
}

void AccentedProgramAndFolderAtReport(Scene& s) {
  AccentedProgram(s);
  FolderAtReport(s);
}

class ReportFaults : public testing::TestWithParam<FaultCase> {};

TEST_P(ReportFaults, EndInTheBoxOrAMessageWithCodeOne) {
  const FaultCase& c = GetParam();
  Scene scene;
  c.lay(scene);
  if (IsSkipped() || HasFatalFailure()) return;
  TempDir outside;
  const fs::path stderr_file = outside / "stderr";
  const pid_t pid = Start(scene, c, stderr_file);
  const std::string module =
      scene.program.empty() ? fs::path(e2e::Binary()).filename().string() : kAccentedName;

  switch (c.outcome) {
    case Outcome::Box: {
      const std::string box = e2e::WaitForWindow("Application Error", 60s);
      ASSERT_FALSE(box.empty()) << "no error box; exit code " << e2e::WaitExit(pid, 0ms);
      EXPECT_FALSE(e2e::WindowShown(" Quorvale"));
      EXPECT_TRUE(AreBoxLines(CopiedBoxText(box), module, c.text));
      EXPECT_TRUE(e2e::StillRunning(pid)) << "the program must wait for the box";
      // What the report holds while the box is up is all it ever gets: no buffer left
      // behind by the failure is written out as the program ends.
      const bool report_is_file = fs::is_regular_file(fs::symlink_status(scene.Report()));
      const std::string shown = report_is_file ? ReadFileBytes(scene.Report()) : "";
      EXPECT_EQ(e2e::HoldsOpen(pid, scene.Report()), c.report_held);
      e2e::PressKey(box, "Return");
      EXPECT_EQ(e2e::WaitExit(pid, 20s), 1);
      if (report_is_file) {
        EXPECT_EQ(ReadFileBytes(scene.Report()), shown);
      }
      break;
    }
    case Outcome::StderrBox:
      EXPECT_EQ(e2e::WaitExit(pid, 60s), 1);
      EXPECT_TRUE(AreBoxLines(ReadFileBytes(stderr_file), module, c.text));
      break;
    case Outcome::StderrLine:
      EXPECT_EQ(e2e::WaitExit(pid, 60s), 1);
      EXPECT_EQ(ReadFileBytes(stderr_file),
                module + ": cannot open the window: " + std::string(c.text) + "\n");
      break;
    case Outcome::StderrGone:
      EXPECT_EQ(e2e::WaitExit(pid, 60s), 1) << "141 is a death by SIGPIPE";
      break;
    case Outcome::Window: {
      const std::string window = e2e::WaitForWindow(" Quorvale", 60s);
      ASSERT_FALSE(window.empty()) << "no main window; exit code " << e2e::WaitExit(pid, 0ms);
      e2e::ClickButton(window, Main::layout::kExitButton);
      EXPECT_EQ(e2e::WaitExit(pid, 20s), 0);
      break;
    }
  }
  if (c.outcome != Outcome::Window) {
    EXPECT_FALSE(e2e::WindowShown(" Quorvale"));
  }
  c.check(scene);
}

const std::vector<std::string> kTest = {"TEST"}, kNone = {};
const char* const kDenied = "File access denied.";
const char* const kNoDisplay = "no X display (DISPLAY is not set)";
const std::string kWrongDisplayProblem =
    std::string("cannot open X display \"") + kWrongDisplay + "\"";

INSTANTIATE_TEST_SUITE_P(
    RealBinary, ReportFaults,
    testing::Values(
        // Whatever stands at the report's name other than a file of its own is refused,
        // and nothing it leads to changes.
        FaultCase{"SymlinkToAnotherFile", kTest, Display::Xvfb, SymlinkToOtherFile, Outcome::Box,
                  kDenied, OtherFileUntouched},
        FaultCase{"DanglingSymlink", kTest, Display::Xvfb, DanglingSymlink, Outcome::Box, kDenied,
                  TargetNotCreated},
        FaultCase{"HardLinkToAnotherFile", kTest, Display::Xvfb, HardLinkToOtherFile, Outcome::Box,
                  kDenied, BothNamesUntouched},
        FaultCase{"FifoWithoutReader", kTest, Display::Xvfb, Fifo, Outcome::Box, kDenied,
                  FifoStays},
        FaultCase{"FifoWithReader", kTest, Display::Xvfb, FifoWithReader, Outcome::Box, kDenied,
                  NothingReadFromFifo},
        FaultCase{"Device", kTest, Display::Xvfb, FullDevice, Outcome::Box, kDenied, DeviceStays},
        // Write faults come back as I/O errors, the buffers written before them stay, and
        // the report stays open until the program ends.
        FaultCase{"FileSizeLimit", kTest, Display::Xvfb, Nothing, Outcome::Box, "I/O error 27.",
                  StartOfReport, 8192, nullptr, /*report_held=*/true},
        FaultCase{"FullDisk", kTest, Display::Xvfb, SmallDisk, Outcome::Box, "I/O error 28.",
                  StartOfReport, RLIM_INFINITY, nullptr, /*report_held=*/true},
        // A report of the program's own from an earlier run is simply replaced.
        FaultCase{"EarlierReportReplaced", kTest, Display::Xvfb, EarlierReport, Outcome::Window, "",
                  FullReport},
        // Without a display the test still runs first; then one line says why no window.
        FaultCase{"NoDisplay", kNone, Display::Unset, Nothing, Outcome::StderrLine, kNoDisplay,
                  NoReport},
        FaultCase{"NoDisplayTest", kTest, Display::Unset, Nothing, Outcome::StderrLine, kNoDisplay,
                  FullReport},
        FaultCase{"WrongDisplay", kNone, Display::Wrong, Nothing, Outcome::StderrLine,
                  kWrongDisplayProblem.c_str(), NoReport},
        FaultCase{"WrongDisplayTest", kTest, Display::Wrong, Nothing, Outcome::StderrLine,
                  kWrongDisplayProblem.c_str(), FullReport},
        FaultCase{"NoDisplayStderrReaderGone", kTest, Display::Unset, Nothing, Outcome::StderrGone,
                  "", FullReport},
        FaultCase{"PlatformNotInstalled", kTest, Display::Xvfb, Nothing, Outcome::StderrLine,
                  "the toolkit's platform \"nosuchplatform\" is not installed", FullReport,
                  RLIM_INFINITY, "nosuchplatform"},
        // ...and when the report failed too, the box's lines go there instead.
        FaultCase{"NoDisplayFailedReport", kTest, Display::Unset, FolderAtReport,
                  Outcome::StderrBox, kDenied, FolderStays},
        FaultCase{"WrongDisplaySymlink", kTest, Display::Wrong, SymlinkToOtherFile,
                  Outcome::StderrBox, kDenied, OtherFileUntouched},
        // The program's name as the system spells it.
        FaultCase{"AccentedName", kTest, Display::Xvfb, AccentedProgramAndFolderAtReport,
                  Outcome::Box, kDenied, FolderStays},
        FaultCase{"AccentedNameNoDisplay", kTest, Display::Unset, AccentedProgramAndFolderAtReport,
                  Outcome::StderrBox, kDenied, FolderStays},
        FaultCase{"AccentedNameNoDisplayNoTest", kNone, Display::Unset, AccentedProgram,
                  Outcome::StderrLine, kNoDisplay, NoReport}),
    [](const testing::TestParamInfo<FaultCase>& instance) { return instance.param.name; });

}  // namespace
