#include "platform/in_out_error.h"

namespace platform {

// Windows' error numbers 2 to 5 are the very causes the runtime's table names.
IoResult IoResultFromOsError(int os_error) {
  return {os_error, os_error >= 2 && os_error <= 5};
}

}  // namespace platform
