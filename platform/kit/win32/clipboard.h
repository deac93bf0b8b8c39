#pragma once

#include <windows.h>

#include <string_view>

// What the text and the picture both need to reach the Windows clipboard.
namespace platform {

// The clipboard needs an owner window: opened without one, it is emptied and then
// refuses the data. The text and the picture share one hidden window; one that could
// not be made is tried again the next time.
HWND ClipboardOwner();

// Movable global memory holding a copy of the bytes, made before the clipboard is
// opened, so that a lack of memory leaves the user's clipboard as it was. Freed unless
// the clipboard took it.
class ClipboardMemory {
 public:
  explicit ClipboardMemory(std::string_view bytes);
  ~ClipboardMemory();
  ClipboardMemory(const ClipboardMemory&) = delete;
  ClipboardMemory& operator=(const ClipboardMemory&) = delete;

  // False when the memory could not be had or filled.
  bool Ready() const { return memory_ != nullptr; }
  // Hands the memory to the open clipboard as `format`; from then on it is the system's.
  bool SetAs(UINT format);

 private:
  HGLOBAL memory_;
};

}  // namespace platform
