// Preloaded into quorvale-positions by a case of the console suite: a system whose
// getrandom is refused, as on a kernel older than the call or in a sandbox whose filter
// turns it away, so that the program has to find the system's randomness elsewhere.
#include <sys/types.h>

#include <cerrno>
#include <cstddef>

extern "C" ssize_t getrandom(void* /*buffer*/, std::size_t /*length*/, unsigned int /*flags*/) {
  errno = ENOSYS;
  return -1;
}
