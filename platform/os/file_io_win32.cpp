#include <windows.h>

#include "platform/os/file_io.h"
#include "platform/os/unicode.h"

namespace platform::file_io {

// A failed write on Windows returns its error; no signal ends the program.
void KeepWriteFaultsAsErrors() {}

// A Windows program's standard handles are no numbers that the next file opened takes.
void FillClosedStandardStreams() {}

int CreateOrTruncate(const std::string& path, std::intptr_t& handle) {
  HANDLE h = ::CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return static_cast<int>(::GetLastError());
  handle = reinterpret_cast<std::intptr_t>(h);
  return 0;
}

int WriteAll(std::intptr_t handle, const char* bytes, std::size_t count) {
  while (count > 0) {
    DWORD written = 0;
    if (!::WriteFile(reinterpret_cast<HANDLE>(handle), bytes, static_cast<DWORD>(count), &written,
                     nullptr))
      return static_cast<int>(::GetLastError());
    if (written == 0) return ERROR_WRITE_FAULT;
    bytes += written;
    count -= written;
  }
  return 0;
}

int CloseHandle(std::intptr_t handle) {
  return ::CloseHandle(reinterpret_cast<HANDLE>(handle)) ? 0 : static_cast<int>(::GetLastError());
}

int ReadWhole(const std::string& path, std::string& bytes) {
  // By its UTF-16 name: the ANSI code page holds few of the names a user may give.
  const std::u16string wide = Utf16FromUtf8(path);
  HANDLE h = ::CreateFileW(reinterpret_cast<const wchar_t*>(wide.c_str()), GENERIC_READ,
                           FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return static_cast<int>(::GetLastError());
  bytes.clear();
  char block[65536];
  while (true) {
    DWORD got = 0;
    if (!::ReadFile(h, block, sizeof block, &got, nullptr)) {
      const int error = static_cast<int>(::GetLastError());
      ::CloseHandle(h);
      return error;
    }
    if (got == 0) break;
    bytes.append(block, got);
  }
  ::CloseHandle(h);
  return 0;
}

}  // namespace platform::file_io
