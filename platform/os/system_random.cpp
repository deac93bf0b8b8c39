#include "platform/os/system_random.h"

#ifdef _WIN32
#include <windows.h>
// advapi32's SystemFunction036, declared by no MinGW header under this name: the
// system's generator since Windows XP, in a DLL every Windows program already loads.
extern "C" BOOLEAN WINAPI SystemFunction036(PVOID buffer, ULONG length);
#else
#include <fcntl.h>
#include <sys/random.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace platform {

std::optional<std::uint32_t> SystemRandom32() {
  std::uint32_t value = 0;
#ifdef _WIN32
  if (!SystemFunction036(&value, sizeof value)) return std::nullopt;
#else
#ifdef __EMSCRIPTEN__
  // The browser's cryptographic generator, which has no getrandom.
  if (::getentropy(&value, sizeof value) != 0) return std::nullopt;
#else
  // Four bytes come whole once the pool is ready, which it is long before a user runs
  // a program; a signal may still cut the wait at boot short.
  ssize_t got;
  do got = ::getrandom(&value, sizeof value, 0);
  while (got < 0 && errno == EINTR);
  if (got == static_cast<ssize_t>(sizeof value)) return value;
  // A kernel older than the call, or a sandbox whose filter refuses it: the device
  // reads the same pool.
  const int device = ::open("/dev/urandom", O_RDONLY | O_CLOEXEC);
  if (device < 0) return std::nullopt;
  do got = ::read(device, &value, sizeof value);
  while (got < 0 && errno == EINTR);
  ::close(device);
  if (got != static_cast<ssize_t>(sizeof value)) return std::nullopt;
#endif
#endif
  return value;
}

}  // namespace platform
