#pragma once

#include <windows.h>

#include <string>

#include "platform/os/exception.h"

// A call of the system's that failed where the program cannot go on without it, such
// as a window that was not made. The outermost error box shows it as the system words
// the cause, so the user can look it up.
namespace platform {

class EOSError : public Exception {
 public:
  EOSError(DWORD error, const void* raise_address)
      : Exception(SystemMessage(error), raise_address), ErrorCode(error) {}

  const char* ClassName() const override { return "EOSError"; }

  // The system's text for the error on one line: its CR LF line ends, and the blanks
  // around them, become single blanks, and none is left at the end.
  static std::string SystemMessage(DWORD error);

  const DWORD ErrorCode;
};

// Raises EOSError for the thread's last error; the raise address is the caller's.
[[noreturn]] void RaiseLastOSError();

}  // namespace platform
