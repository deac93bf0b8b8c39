#include <windows.h>

// These need windows.h first.
#include <objbase.h>
#include <shellapi.h>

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
