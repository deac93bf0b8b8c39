#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The operating system's side of TextFile: each call returns 0 or the operating
// system's error number, never throws, and leaves buffering to TextFile.
namespace platform::file_io {

int CreateOrTruncate(const std::string& path, std::intptr_t& handle);
// Writes all bytes, going on after partial writes until done or failed.
int WriteAll(std::intptr_t handle, const char* bytes, std::size_t count);
int CloseHandle(std::intptr_t handle);

}  // namespace platform::file_io
