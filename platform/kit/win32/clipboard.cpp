/*
 * Makes the clipboard's hidden owner window and copies bytes into movable global memory, where
 * memory_ stays non-null only while its object must free the block.
 */
#include "platform/kit/win32/clipboard.h"

#include <cstring>

namespace platform {

HWND ClipboardOwner() {
  static HWND owner = nullptr;
  if (owner == nullptr || !IsWindow(owner))
    owner = CreateWindowExA(0, "STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                            GetModuleHandleA(nullptr), nullptr);
  return owner;
}

ClipboardMemory::ClipboardMemory(std::string_view bytes)
    : memory_(GlobalAlloc(GMEM_MOVEABLE, bytes.size())) {
  if (memory_ == nullptr) return;
  void* locked = GlobalLock(memory_);
  if (locked == nullptr) {
    GlobalFree(memory_);
    memory_ = nullptr;
    return;
  }
  std::memcpy(locked, bytes.data(), bytes.size());
  GlobalUnlock(memory_);
}

ClipboardMemory::~ClipboardMemory() {
  if (memory_ != nullptr) GlobalFree(memory_);
}

bool ClipboardMemory::SetAs(UINT format) {
  if (SetClipboardData(format, memory_) == nullptr) return false;
  // The system owns the block now; without this the destructor would free memory the clipboard
  // still holds.
  memory_ = nullptr;
  return true;
}

}  // namespace platform
