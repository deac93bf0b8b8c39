#include <windows.h>

#include <cstring>

#include "platform/kit/desktop.h"
#include "platform/os/exception.h"

namespace platform {
namespace {

// The clipboard needs an owner window: opened without one, SetClipboardData fails.
HWND ClipboardOwner() {
  static HWND owner = CreateWindowExA(0, "STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                      GetModuleHandleA(nullptr), nullptr);
  return owner;
}

}  // namespace

void PutClipboardText(const std::string& text) {
  if (!OpenClipboard(ClipboardOwner())) throw Exception("Cannot open clipboard");
  EmptyClipboard();
  if (HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1)) {
    char* bytes = static_cast<char*>(GlobalLock(memory));
    std::memcpy(bytes, text.c_str(), text.size() + 1);  // with the terminating NUL
    GlobalUnlock(memory);
    if (!SetClipboardData(CF_TEXT, memory)) GlobalFree(memory);
  }
  CloseClipboard();
}

bool ShowErrorBox(const std::string& title, const std::string& text) {
  // 0 when the box could not be made; Wine without a display also gives -1.
  return MessageBoxA(nullptr, text.c_str(), title.c_str(), MB_TASKMODAL | MB_ICONSTOP | MB_OK) > 0;
}

void LoadFontFile(const std::string& path) {
  AddFontResourceExA(path.c_str(), FR_PRIVATE, nullptr);
}

}  // namespace platform
