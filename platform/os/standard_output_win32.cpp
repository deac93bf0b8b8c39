#include <windows.h>

#include "platform/os/standard_output.h"

namespace platform {

const char* const kLineEnd = "\r\n";

std::intptr_t StandardOutput() {
  return reinterpret_cast<std::intptr_t>(::GetStdHandle(STD_OUTPUT_HANDLE));
}

std::intptr_t StandardError() {
  return reinterpret_cast<std::intptr_t>(::GetStdHandle(STD_ERROR_HANDLE));
}

// Windows says ERROR_NO_DATA for a pipe whose reader closed it; Wine says
// ERROR_PIPE_NOT_CONNECTED, and ERROR_BROKEN_PIPE is the same end seen from the reader.
bool IsBrokenPipe(int os_error) {
  return os_error == ERROR_NO_DATA || os_error == ERROR_PIPE_NOT_CONNECTED ||
         os_error == ERROR_BROKEN_PIPE;
}

std::string SystemErrorText(int os_error) {
  char text[512];
  DWORD length =
      ::FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                       static_cast<DWORD>(os_error), 0, text, sizeof text, nullptr);
  while (length > 0 && (text[length - 1] == '\r' || text[length - 1] == '\n')) --length;
  if (length == 0) return "error " + std::to_string(os_error);
  return std::string(text, length);
}

}  // namespace platform
