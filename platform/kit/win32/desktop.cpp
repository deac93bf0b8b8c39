#include <windows.h>

// These need windows.h first.
#include <objbase.h>
#include <shellapi.h>

#include <cstring>
#include <string>

#include "platform/kit/desktop.h"
#include "platform/kit/win32/clipboard.h"
#include "platform/os/exception.h"
#include "platform/os/unicode.h"

namespace platform {
namespace {

// A function of a system DLL that is loaded on first use, from the system folder only;
// the DLL stays loaded. None when it cannot be had.
template <typename Function>
Function* SystemFunction(const char* dll, const char* name) {
  HMODULE module = LoadLibraryExA(dll, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
  if (module == nullptr && GetLastError() == ERROR_INVALID_PARAMETER) {
    // A system without that search (Windows 7 before its update KB2533623): the same
    // folder, named in full.
    char folder[MAX_PATH];
    const UINT length = GetSystemDirectoryA(folder, MAX_PATH);
    if (length > 0 && length < MAX_PATH)
      module = LoadLibraryA((std::string(folder, length) + "\\" + dll).c_str());
  }
  if (module == nullptr) return nullptr;
  // Through void*: FARPROC names no signature of its own.
  return reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

}  // namespace

// The text is made ready before the clipboard is opened, so that a lack of memory
// leaves the user's clipboard as it was. Every failure reads as a clipboard that could
// not be opened: to the user it is the same, the text is not there.
void PutClipboardText(const std::string& text) {
  ClipboardMemory memory(std::string_view(text.c_str(), text.size() + 1));  // with its NUL
  HWND owner = ClipboardOwner();
  if (!memory.Ready() || owner == nullptr || !OpenClipboard(owner))
    throw Exception("Cannot open clipboard");
  const bool set = EmptyClipboard() && memory.SetAs(CF_TEXT);
  CloseClipboard();
  if (!set) throw Exception("Cannot open clipboard");
}

// The shell's open verb starts the handler registered for the address's scheme, the
// user's web browser for https. Handlers may be COM objects, so the thread joins an
// apartment first, as the shell asks. The shell shows no box of its own: the program
// shows one when nothing could be started.
//
// The shell and COM are loaded here, the first time the browser is asked for, not at
// every start of the program: with what they pull in they are most of the DLLs it would
// otherwise load before its window shows.
// The shell has opened the address, or failed, by the time it returns.
void OpenInBrowser(const std::string& url, const std::function<void()>&) {
  static const auto co_initialize_ex =
      SystemFunction<decltype(CoInitializeEx)>("ole32.dll", "CoInitializeEx");
  static const auto co_uninitialize =
      SystemFunction<decltype(CoUninitialize)>("ole32.dll", "CoUninitialize");
  static const auto shell_execute_ex =
      SystemFunction<decltype(ShellExecuteExA)>("shell32.dll", "ShellExecuteExA");
  if (shell_execute_ex == nullptr) throw Exception("Cannot open the web browser");
  const HRESULT com =
      co_initialize_ex != nullptr
          ? co_initialize_ex(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE)
          : E_FAIL;
  SHELLEXECUTEINFOA execute{};
  execute.cbSize = sizeof execute;
  execute.fMask = SEE_MASK_NOASYNC | SEE_MASK_FLAG_NO_UI;
  execute.lpVerb = "open";
  execute.lpFile = url.c_str();
  execute.nShow = SW_SHOWNORMAL;
  const bool started = shell_execute_ex(&execute) != FALSE;
  if (SUCCEEDED(com) && co_uninitialize != nullptr) co_uninitialize();
  if (!started) throw Exception("Cannot open the web browser");
}

// The text is UTF-8 (the system's own words for an error among it, in the user's
// language), which MessageBoxA would read in the ANSI code page.
bool ShowErrorBox(const std::string& title, const std::string& text) {
  const std::u16string wide_text = Utf16FromUtf8(text);
  const std::u16string wide_title = Utf16FromUtf8(title);
  // 0 when the box could not be made; Wine without a display also gives -1.
  return MessageBoxW(nullptr, reinterpret_cast<const wchar_t*>(wide_text.c_str()),
                     reinterpret_cast<const wchar_t*>(wide_title.c_str()),
                     MB_TASKMODAL | MB_ICONSTOP | MB_OK) > 0;
}

void LoadFontFile(const std::string& path) {
  AddFontResourceExA(path.c_str(), FR_PRIVATE, nullptr);
}

}  // namespace platform
