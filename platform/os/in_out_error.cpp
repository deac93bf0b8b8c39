/*
 * Sorts an operating system error number into a code and a flag, then words that pair as a
 * message. The flag travels with the code, so the wording need not guess the cause from the number
 * alone.
 */
#include "platform/os/in_out_error.h"

#include <cerrno>

namespace platform {

#ifdef _WIN32
// Windows' error numbers 2 to 5 are exactly the four causes that have a message of
// their own.
IoResult IoResultFromOsError(int os_error) {
  return {os_error, os_error >= 2 && os_error <= 5};
}
#else
IoResult IoResultFromOsError(int os_error) {
  switch (os_error) {
    case ENOENT:
      return {2, true};
    case ENOTDIR:
    case ENAMETOOLONG:
      return {3, true};
    case EMFILE:
    case ENFILE:
      return {4, true};
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
      return {5, true};
    default:
      // Success passes through here too: 0 stays {0, false}, which Failed() reads as no error.
      // EFBIG, 27 on Linux, becomes "I/O error 27".
      return {os_error, false};
  }
}
#endif

std::string InOutMessage(IoResult result) {
  if (result.named) {
    switch (result.code) {
      case 2:
        return "File not found";
      case 3:
        return "Invalid filename";
      case 4:
        return "Too many open files";
      case 5:
        return "File access denied";
    }
  }
  return "I/O error " + std::to_string(result.code);
}

}  // namespace platform
