/*
 * Passes bare descriptor numbers to file_io::WriteAll, whose errno results SystemErrorText can put
 * into words.
 */
#include <unistd.h>

#include <cstring>

#include "platform/os/file_io.h"
#include "platform/os/standard_output.h"

namespace platform {

const char* const kLineEnd = "\n";

std::intptr_t StandardOutput() {
  return 1;
}

std::intptr_t StandardError() {
  return 2;
}

bool EndsQuietly(int) {
  return false;
}

bool IsTerminal(std::intptr_t handle) {
  // A closed descriptor gives 0 as well, so it counts as no terminal.
  return ::isatty(static_cast<int>(handle)) == 1;
}

int WriteStandard(std::intptr_t handle, const char* bytes, std::size_t count) {
  return file_io::WriteAll(handle, bytes, count);
}

std::string SystemErrorText(int os_error) {
  // Copied at once, since a later strerror call may overwrite its buffer.
  return std::strerror(os_error);
}

}  // namespace platform
