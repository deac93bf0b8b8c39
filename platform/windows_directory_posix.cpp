/*
 * Picks the user's data folder from the environment and copies its name into the caller's buffer.
 */
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/windows_directory.h"

namespace platform {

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
  // The size asked for counts the NUL, the length returned on success does not: a 10-character
  // name needs a size of 11 and then returns 10.
  if (directory.size() + 1 > size) return static_cast<unsigned>(directory.size() + 1);
  std::memcpy(buffer, directory.c_str(), directory.size() + 1);
  return static_cast<unsigned>(directory.size());
}

}  // namespace platform
