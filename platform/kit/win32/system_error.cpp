#include "platform/kit/win32/system_error.h"

#include <string>

namespace platform {

std::string EOSError::SystemMessage(DWORD error) {
  // A call that failed without saying why (a window procedure that refused its window
  // does so) has no text of the system's that would not mislead.
  if (error == 0) return "The system gave no reason";
  char* text = nullptr;
  const DWORD length = FormatMessageA(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, error, 0, reinterpret_cast<char*>(&text), 0, nullptr);
  std::string message;
  for (DWORD i = 0; i < length; ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n' || c == ' ') {
      if (!message.empty() && message.back() != ' ') message += ' ';
    } else {
      message += c;
    }
  }
  if (text != nullptr) LocalFree(text);
  while (!message.empty() && message.back() == ' ') message.pop_back();
  return message.empty() ? "System error " + std::to_string(error) : message;
}

void RaiseLastOSError() {
  throw EOSError(GetLastError(), __builtin_extract_return_addr(__builtin_return_address(0)));
}

}  // namespace platform
