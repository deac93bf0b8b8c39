/*
 * Words a file error: {5, true} reads "File access denied", while {5, false} reads "I/O error 5".
 */
#include "platform/in_out_error.h"

namespace platform {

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
