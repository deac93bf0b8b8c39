#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "platform/os/file_io.h"

namespace platform::file_io {

void KeepWriteFaultsAsErrors() {
  // The file-size limit and a reader that goes away would otherwise end the program by
  // a signal in the middle of a write; ignored, they come back from write() as EFBIG,
  // which the report turns into its I/O error like any other, and as EPIPE, which a
  // message on a standard error nobody reads then meets. (The report itself opens no
  // pipe: it refuses anything but a regular file.)
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
}

void FillClosedStandardStreams() {
  // A descriptor 0, 1 or 2 left closed by whoever started the program is the next one
  // opened: the report, then the display's connection, then the toolkit's font files,
  // and a warning of the toolkit's or the C library's would be written into it. Lower
  // ones are open by the time each is looked at, so the open lands on it.
  for (int fd = 0; fd <= 2; ++fd) {
    if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    const int null = ::open("/dev/null", O_RDWR);
    if (null > fd) {
      ::dup2(null, fd);
      ::close(null);
    }
  }
}

int CreateOrTruncate(const std::string& path, std::intptr_t& handle) {
  // The report replaces a file of its own name and nothing else. The name is not
  // followed when it is a symbolic link, and the open does not wait for the reader of a
  // FIFO or for a device; it does not empty anything either, because what stands there
  // is known only once it is open.
  const int fd =
      ::open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd < 0) {
    // ELOOP: the name is a symbolic link (dangling or not). ENXIO: a FIFO that no one
    // reads, or a device without its unit. Neither is a file the report may replace.
    if (errno == ELOOP || errno == ENXIO) return EACCES;
    return errno;
  }
  struct stat status;
  if (::fstat(fd, &status) != 0) {
    const int error = errno;
    ::close(fd);
    return error;
  }
  // Only a regular file with no other name is ours to empty: a FIFO or a device is no
  // report, and emptying a hard link would empty the file behind its other names too.
  if (!S_ISREG(status.st_mode) || status.st_nlink != 1) {
    ::close(fd);
    return EACCES;
  }
  // Writes to a regular file block as they should; the flag was only for the open.
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0 || ::ftruncate(fd, 0) != 0) {
    const int error = errno;
    ::close(fd);
    return error;
  }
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

int ReadWhole(const std::string& path, std::string& bytes) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno;
  bytes.clear();
  char block[65536];
  while (true) {
    const ssize_t got = ::read(fd, block, sizeof block);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      const int error = got < 0 ? errno : 0;
      ::close(fd);
      return error;
    }
    bytes.append(block, static_cast<std::size_t>(got));
  }
}

}  // namespace platform::file_io
