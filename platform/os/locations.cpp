#include "platform/os/locations.h"

#include <string>
#include <utility>

#ifdef _WIN32
#include <windows.h>
#else
#include <cstdlib>
#endif

namespace platform {
namespace {

std::string& ReportPathInUse() {
  static std::string path;
  return path;
}

const char* FixedReportPath() {
#ifdef _WIN32
  return "c:\\test960.txt";
#else
  return "test960.txt";
#endif
}

}  // namespace

const char* ReportPath() {
  return ReportPathInUse().empty() ? FixedReportPath() : ReportPathInUse().c_str();
}

void UseReportPath(std::string path) {
  ReportPathInUse() = std::move(path);
}

#ifdef _WIN32
std::optional<std::string> FontFilePath() {
  char directory[256];
  const UINT length = GetWindowsDirectoryA(directory, sizeof directory);
  // A failed query returns 0; a name that does not fit, the size it would need.
  if (length == 0 || length >= sizeof directory) return std::nullopt;
  return std::string(directory, length) + "\\Fonts\\dgha____.ttf";
}
#else
std::optional<std::string> FontFilePath() {
  std::string directory;
  // The XDG convention ignores a value that is not an absolute path.
  if (const char* data_home = std::getenv("XDG_DATA_HOME"); data_home && data_home[0] == '/')
    directory = data_home;
  else if (const char* home = std::getenv("HOME"); home && home[0] == '/')
    directory = std::string(home) + "/.local/share";
  else
    return std::nullopt;
  return directory + "/fonts/dgha____.ttf";
}
#endif

}  // namespace platform
