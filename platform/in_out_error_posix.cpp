/*
 * Folds several errno values into each named code, so ENOTDIR gives {3, true}; other numbers pass
 * through unnamed, 0 still meaning success.
 */
#include <cerrno>

#include "platform/in_out_error.h"

namespace platform {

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
      return {os_error, false};
  }
}

}  // namespace platform
