/*
 * Keeps one message-only window across calls, creating it on first use or once IsWindow rejects
 * it.
 */
#include "platform/kit/win32/clipboard_owner.h"

namespace platform {

HWND ClipboardOwner() {
  static HWND owner = nullptr;
  if (owner == nullptr || !IsWindow(owner))
    owner = CreateWindowExA(0, "STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                            GetModuleHandleA(nullptr), nullptr);
  return owner;
}

}  // namespace platform
