// A hook on the making of windows for the end-to-end suite of the Windows build.
// `wine_helper refuse` installs it for the whole desktop, so the system loads it into
// every program that makes a window; in one whose environment names a window class in
// QUORVALE_REFUSE_CLASS, it refuses the windows of that class as a system short of
// memory would. quorvale.exe then meets a real failure of CreateWindowEx.
#include <windows.h>

extern "C" __declspec(dllexport) LRESULT CALLBACK
    RefuseWindow(int code, WPARAM wparam, LPARAM lparam) {
  if (code == HCBT_CREATEWND) {
    char refused[64];
    const DWORD length = GetEnvironmentVariableA("QUORVALE_REFUSE_CLASS", refused, sizeof refused);
    const char* name = reinterpret_cast<const CBT_CREATEWNDA*>(lparam)->lpcs->lpszClass;
    // A class may be named by its atom instead of a string.
    const bool named = HIWORD(reinterpret_cast<UINT_PTR>(name)) != 0;
    if (length > 0 && length < sizeof refused && named && lstrcmpiA(name, refused) == 0) {
      SetLastError(ERROR_NOT_ENOUGH_MEMORY);
      return 1;
    }
  }
  return CallNextHookEx(nullptr, code, wparam, lparam);
}
