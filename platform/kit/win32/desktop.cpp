#include <windows.h>

// These need windows.h first.
#include <objbase.h>
#include <shellapi.h>

#include <cstring>

#include "platform/kit/desktop.h"
#include "platform/os/exception.h"

namespace platform {
namespace {

// The clipboard needs an owner window: opened without one, SetClipboardData fails. One
// that could not be made is tried again the next time.
HWND ClipboardOwner() {
  static HWND owner = nullptr;
  if (owner == nullptr || !IsWindow(owner))
    owner = CreateWindowExA(0, "STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                            GetModuleHandleA(nullptr), nullptr);
  return owner;
}

// Movable memory of the text's, until the clipboard takes it over.
class ClipboardMemory {
 public:
  explicit ClipboardMemory(const std::string& text)
      : memory_(GlobalAlloc(GMEM_MOVEABLE, text.size() + 1)) {
    if (memory_ == nullptr) return;
    char* bytes = static_cast<char*>(GlobalLock(memory_));
    if (bytes == nullptr) {
      GlobalFree(memory_);
      memory_ = nullptr;
      return;
    }
    std::memcpy(bytes, text.c_str(), text.size() + 1);  // with the terminating NUL
    GlobalUnlock(memory_);
  }
  ~ClipboardMemory() {
    if (memory_ != nullptr) GlobalFree(memory_);
  }
  ClipboardMemory(const ClipboardMemory&) = delete;
  ClipboardMemory& operator=(const ClipboardMemory&) = delete;

  HGLOBAL get() const { return memory_; }
  void HandedOver() { memory_ = nullptr; }

 private:
  HGLOBAL memory_;
};

}  // namespace

// The text is made ready before the clipboard is opened, so that a lack of memory
// leaves the user's clipboard as it was. Every failure reads as a clipboard that could
// not be opened: to the user it is the same, the text is not there.
void PutClipboardText(const std::string& text) {
  ClipboardMemory memory(text);
  HWND owner = ClipboardOwner();
  if (memory.get() == nullptr || owner == nullptr || !OpenClipboard(owner))
    throw Exception("Cannot open clipboard");
  const bool set = EmptyClipboard() && SetClipboardData(CF_TEXT, memory.get()) != nullptr;
  if (set) memory.HandedOver();  // the system's now, freed when the clipboard is emptied
  CloseClipboard();
  if (!set) throw Exception("Cannot open clipboard");
}

// The shell's open verb starts the handler registered for the address's scheme, the
// user's web browser for https. Handlers may be COM objects, so the thread joins an
// apartment first, as the shell asks. The shell shows no box of its own: the program
// shows one when nothing could be started.
void OpenInBrowser(const std::string& url) {
  const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
  SHELLEXECUTEINFOA execute{};
  execute.cbSize = sizeof execute;
  execute.fMask = SEE_MASK_NOASYNC | SEE_MASK_FLAG_NO_UI;
  execute.lpVerb = "open";
  execute.lpFile = url.c_str();
  execute.nShow = SW_SHOWNORMAL;
  const bool started = ShellExecuteExA(&execute) != FALSE;
  if (SUCCEEDED(com)) CoUninitialize();
  if (!started) throw Exception("Cannot open the web browser");
}

bool ShowErrorBox(const std::string& title, const std::string& text) {
  // 0 when the box could not be made; Wine without a display also gives -1.
  return MessageBoxA(nullptr, text.c_str(), title.c_str(), MB_TASKMODAL | MB_ICONSTOP | MB_OK) > 0;
}

void LoadFontFile(const std::string& path) {
  AddFontResourceExA(path.c_str(), FR_PRIVATE, nullptr);
}

}  // namespace platform
