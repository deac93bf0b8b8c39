#include "platform/os/locations.h"

#include <string>
#include <utility>

#ifdef _WIN32
#include <windows.h>
#else
#include <cstdlib>
#include <cstring>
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
const char* const kFontFileSuffix = "\\Fonts\\dgha____.ttf";

unsigned WindowsDirectory(char* buffer, unsigned size) {
  return GetWindowsDirectoryA(buffer, size);
}
#else
const char* const kFontFileSuffix = "/fonts/dgha____.ttf";

unsigned WindowsDirectory(char* buffer, unsigned size) {
  std::string directory;
  // The XDG convention ignores a value that is not an absolute path.
  if (const char* data_home = std::getenv("XDG_DATA_HOME"); data_home && data_home[0] == '/')
    directory = data_home;
  else if (const char* home = std::getenv("HOME"); home && home[0] == '/')
    directory = std::string(home) + "/.local/share";
  else
    return 0;
  if (directory.size() + 1 > size) return static_cast<unsigned>(directory.size() + 1);
  std::memcpy(buffer, directory.c_str(), directory.size() + 1);
  return static_cast<unsigned>(directory.size());
}
#endif

}  // namespace platform
