#include "platform/kit/win32/system_error.h"

#include <optional>
#include <string>

#include "platform/os/unicode.h"

namespace platform {

std::string EOSError::SystemMessage(DWORD error) {
  // A call that failed without saying why (a window procedure that refused its window
  // does so) has no text of the system's that would not mislead.
  if (error == 0) return "The system gave no reason";
  // In UTF-16, as the system words it in the user's language: the program's text is
  // UTF-8, which the ANSI code page of FormatMessageA is not.
  wchar_t* text = nullptr;
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::u16string line;
  for (DWORD i = 0; i < length; ++i) {
    const wchar_t c = text[i];
    if (c == L'\r' || c == L'\n' || c == L' ') {
      if (!line.empty() && line.back() != u' ') line += u' ';
    } else {
      line += static_cast<char16_t>(c);
    }
  }
  if (text != nullptr) LocalFree(text);
  while (!line.empty() && line.back() == u' ') line.pop_back();
  const std::optional<std::string> message = Utf8FromUtf16(line);
  return !message || message->empty() ? "System error " + std::to_string(error) : *message;
}

void RaiseLastOSError() {
  throw EOSError(GetLastError(), __builtin_extract_return_addr(__builtin_return_address(0)));
}

}  // namespace platform
