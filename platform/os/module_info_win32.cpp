#include <windows.h>

#include "platform/os/module_info.h"
#include "platform/os/unicode.h"

namespace platform {

// As UTF-8, as the rest of the program's text: the name goes into the error box and
// onto standard error beside the system's words, and the ANSI code page may not even
// hold it.
std::string ModuleFileName() {
  wchar_t path[MAX_PATH];
  const DWORD n = ::GetModuleFileNameW(nullptr, path, MAX_PATH);
  if (n == 0 || n >= MAX_PATH) return "quorvale.exe";
  const auto full = Utf8FromUtf16(std::u16string_view(reinterpret_cast<const char16_t*>(path), n));
  if (!full) return "quorvale.exe";
  return full->substr(full->find_last_of("\\/") + 1);
}

std::uintptr_t ImageOffset(const void* address) {
  if (address == nullptr) return 0;
  return reinterpret_cast<std::uintptr_t>(address) -
         reinterpret_cast<std::uintptr_t>(::GetModuleHandleA(nullptr));
}

}  // namespace platform
