#include <windows.h>

#include "platform/os/file_io.h"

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

}  // namespace platform::file_io
