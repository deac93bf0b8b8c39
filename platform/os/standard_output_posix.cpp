#include <cerrno>
#include <cstring>

#include "platform/os/standard_output.h"

namespace platform {

const char* const kLineEnd = "\n";

std::intptr_t StandardOutput() {
  return 1;
}

std::intptr_t StandardError() {
  return 2;
}

bool IsBrokenPipe(int os_error) {
  return os_error == EPIPE;
}

std::string SystemErrorText(int os_error) {
  return std::strerror(os_error);
}

}  // namespace platform
