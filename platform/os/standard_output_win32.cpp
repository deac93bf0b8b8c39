#include <windows.h>

#include "platform/os/file_io.h"
#include "platform/os/standard_output.h"
#include "platform/os/unicode.h"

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
bool EndsQuietly(int os_error) {
  return os_error == ERROR_NO_DATA || os_error == ERROR_PIPE_NOT_CONNECTED ||
         os_error == ERROR_BROKEN_PIPE;
}

bool IsTerminal(std::intptr_t handle) {
  DWORD mode = 0;
  return ::GetConsoleMode(reinterpret_cast<HANDLE>(handle), &mode) != 0;
}

// A console takes characters, not bytes: WriteFile would show the UTF-8 in the
// console's code page. Files and pipes get the bytes as they are. The console gets its
// characters in pieces, as older consoles refuse one write of more than about 64 KB,
// and no piece ends inside a surrogate pair.
int WriteStandard(std::intptr_t handle, const char* bytes, std::size_t count) {
  const auto console = reinterpret_cast<HANDLE>(handle);
  DWORD mode = 0;
  if (!::GetConsoleMode(console, &mode)) return file_io::WriteAll(handle, bytes, count);
  constexpr std::size_t kPiece = 8192;
  const std::u16string text = Utf16FromUtf8(std::string_view(bytes, count));
  const auto* units = reinterpret_cast<const wchar_t*>(text.data());
  for (std::size_t left = text.size(); left > 0;) {
    std::size_t piece = left < kPiece ? left : kPiece;
    if (piece < left && units[piece - 1] >= 0xD800 && units[piece - 1] <= 0xDBFF) --piece;
    DWORD written = 0;
    if (!::WriteConsoleW(console, units, static_cast<DWORD>(piece), &written, nullptr))
      return static_cast<int>(::GetLastError());
    if (written == 0) return ERROR_WRITE_FAULT;
    units += written;
    left -= written;
  }
  return 0;
}

// The system's text in the user's language comes in UTF-16; FormatMessageA would give
// it in the ANSI code page, which is no UTF-8 and shows as mojibake in a file and as
// replacement characters on a console.
std::string SystemErrorText(int os_error) {
  wchar_t text[512];
  DWORD length = ::FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                  nullptr, static_cast<DWORD>(os_error), 0, text,
                                  sizeof text / sizeof text[0], nullptr);
  while (length > 0 && (text[length - 1] == L'\r' || text[length - 1] == L'\n')) --length;
  const auto utf8 =
      Utf8FromUtf16(std::u16string_view(reinterpret_cast<const char16_t*>(text), length));
  if (length == 0 || !utf8) return "error " + std::to_string(os_error);
  return *utf8;
}

}  // namespace platform
