/*
 * Finds the running program's name through /proc and an address's offset through the dynamic
 * linker, each with a fallback when the lookup fails.
 */
#include <dlfcn.h>
#include <unistd.h>

#include "platform/os/module_info.h"

namespace platform {

std::string ModuleFileName() {
  char path[4096];
  const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
  if (n <= 0) return "quorvale";
  // readlink adds no NUL, so the string's length must come from n.
  const std::string full(path, static_cast<std::size_t>(n));
  return full.substr(full.find_last_of('/') + 1);
}

std::uintptr_t ImageOffset(const void* address) {
  Dl_info info;
  if (address == nullptr || ::dladdr(address, &info) == 0 || info.dli_fbase == nullptr)
    return reinterpret_cast<std::uintptr_t>(address);
  return reinterpret_cast<std::uintptr_t>(address) -
         reinterpret_cast<std::uintptr_t>(info.dli_fbase);
}

}  // namespace platform
