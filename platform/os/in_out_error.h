#pragma once

#include "platform/os/exception.h"

// The input/output error of the text-file output. Its code is the operating system's
// error number. Four causes have a message of their own (file not found, invalid
// filename, too many open files, access denied); every other one reads "I/O error N",
// so the user can still look the number up.
namespace platform {

// The outcome of one file operation. `code` is 2 to 5 for the four named causes and
// the operating system's own number otherwise; `named` tells the two apart, because
// a POSIX number can fall in 2..5 without being that cause (EIO is 5, which is not
// "access denied").
struct IoResult {
  int code = 0;
  bool named = false;

  bool Failed() const { return code != 0; }
};

// Turns the operating system's error number (errno, or GetLastError on Windows) into
// the result the error box reports.
IoResult IoResultFromOsError(int os_error);

std::string InOutMessage(IoResult result);

class EInOutError : public Exception {
 public:
  EInOutError(IoResult result, const void* raise_address)
      : Exception(InOutMessage(result), raise_address), ErrorCode(result.code) {}

  const char* ClassName() const override { return "EInOutError"; }

  const int ErrorCode;
};

}  // namespace platform
