/*
 * Asks stat, which follows symbolic links; directories and failed lookups give false.
 */
#include <sys/stat.h>

#include "platform/file_test.h"

namespace platform {

bool FileExists(const std::string& path) {
  struct stat info;
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace platform
