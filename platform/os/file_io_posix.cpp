#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/os/file_io.h"

namespace platform::file_io {

int CreateOrTruncate(const std::string& path, std::intptr_t& handle) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return errno;
  handle = fd;
  return 0;
}

int WriteAll(std::intptr_t handle, const char* bytes, std::size_t count) {
  while (count > 0) {
    const ssize_t written = ::write(static_cast<int>(handle), bytes, count);
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    bytes += written;
    count -= static_cast<std::size_t>(written);
  }
  return 0;
}

int CloseHandle(std::intptr_t handle) {
  return ::close(static_cast<int>(handle)) == 0 ? 0 : errno;
}

}  // namespace platform::file_io
