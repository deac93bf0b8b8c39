#pragma once

#include <cstdint>
#include <string>

// What a console program needs of the system to write its records to standard output
// as that system's text files have them, through platform::file_io::WriteAll.
namespace platform {

// Each system's text line end: LF on Linux, CR LF on Windows.
extern const char* const kLineEnd;

// The handle of standard output as the process received it: on POSIX descriptor 1
// even when closed, so that a closed one fails at the first write as it should.
std::intptr_t StandardOutput();

std::intptr_t StandardError();

// True when the error of a write means that the reader went away (a pipe whose reader
// ended): no fault of the writer's, and filters end quietly on it.
bool IsBrokenPipe(int os_error);

// The system's own text for an error number (errno, or GetLastError on Windows), one
// line without a line end.
std::string SystemErrorText(int os_error);

}  // namespace platform
