/*
 * Tells whether a path names something other than a directory; a failed attribute query counts as
 * absent.
 */
#include <windows.h>

#include "platform/file_test.h"

namespace platform {

bool FileExists(const std::string& path) {
  const DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace platform
