/*
 * Asks Windows for the running program's path and for its base address.
 */
#include <windows.h>

#include "platform/os/module_info.h"

namespace platform {

std::string ModuleFileName() {
  char path[MAX_PATH];
  const DWORD n = ::GetModuleFileNameA(nullptr, path, MAX_PATH);
  // A result of MAX_PATH means the path was cut short, so the fixed name is used.
  if (n == 0 || n >= MAX_PATH) return "quorvale.exe";
  const std::string full(path, n);
  return full.substr(full.find_last_of("\\/") + 1);
}

std::uintptr_t ImageOffset(const void* address) {
  if (address == nullptr) return 0;
  return reinterpret_cast<std::uintptr_t>(address) -
         reinterpret_cast<std::uintptr_t>(::GetModuleHandleA(nullptr));
}

}  // namespace platform
