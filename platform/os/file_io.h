#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The operating system's side of TextFile: each call returns 0 or the operating
// system's error number, never throws, and leaves buffering to TextFile.
namespace platform::file_io {

// Makes the faults of a write return as error numbers for the rest of the program's
// life, where the system would otherwise end the program by a signal. Called first
// thing at start.
void KeepWriteFaultsAsErrors();

// Opens the null device on each of standard input, output and error that was left
// closed, so that none of them is taken by the next file opened. Called first thing at
// start by the window program, which writes nothing there that a reader needs.
void FillClosedStandardStreams();

// Opens the file for writing, created when it is missing and emptied when it exists.
// On POSIX systems only a regular file with no other name is emptied: a symbolic or
// hard link, a FIFO or a device at that name is refused as access denied (EACCES),
// untouched, and the open never waits.
int CreateOrTruncate(const std::string& path, std::intptr_t& handle);
// Writes all bytes, going on after partial writes until done or failed.
int WriteAll(std::intptr_t handle, const char* bytes, std::size_t count);
int CloseHandle(std::intptr_t handle);

// Reads the whole file of that name (UTF-8, as every name in the program) into
// `bytes`, as they are: a published text is hashed as it was published, whatever its
// line ends. A folder is refused as the system refuses reading one.
int ReadWhole(const std::string& path, std::string& bytes);

}  // namespace platform::file_io
