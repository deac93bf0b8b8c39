#pragma once

#include <cstddef>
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

// True when the error of a write means only that the reader went away, where the
// system's own filters end quietly: on Windows, which has no SIGPIPE. On Linux such a
// write ends the program by SIGPIPE before it returns; it returns EPIPE only where
// SIGPIPE was ignored or blocked, and there `seq` and `yes` report it as the write
// error it then is. So on Linux no error ends quietly.
bool EndsQuietly(int os_error);

// True when the handle is a terminal or console, where bytes that are no text (a PDF)
// would reach the screen as orders rather than land in a file.
bool IsTerminal(std::intptr_t handle);

// Writes text to standard output or error (StandardOutput, StandardError): UTF-8 bytes
// into files and pipes, the same bytes on both systems. Onto a Windows console it goes
// as UTF-16 through the console's own call, since the console would show the bytes in
// its code page; the caller hands over whole lines, so no character is cut in two.
// Returns 0 or the system's error number, as platform::file_io::WriteAll does.
int WriteStandard(std::intptr_t handle, const char* bytes, std::size_t count);

// The system's own text for an error number (errno, or GetLastError on Windows), one
// line without a line end.
std::string SystemErrorText(int os_error);

}  // namespace platform
