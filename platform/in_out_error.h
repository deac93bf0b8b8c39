#pragma once

#include "platform/exception.h"

// The input/output error of the text-file output. Its code is the operating system's
// error number; its message follows the code for the four causes the runtime names,
// and reads "I/O error N" for every other one.
namespace platform {

// The outcome of one file operation as the runtime reports it. `named` is false when
// the operating system's reason has no name of its own in the runtime's table even
// though its number is in the table's range (POSIX's EIO is 5, which is not "File
// access denied").
struct IoResult {
  int code = 0;
  bool named = false;

  bool Failed() const { return code != 0; }
};

// Turns the operating system's error number (errno, or GetLastError on Windows) into
// the runtime's result.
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
