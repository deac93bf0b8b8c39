// A small Windows program the end-to-end suite of the Windows build runs beside
// quorvale.exe, in the same Wine prefix, to do what only a Windows program can:
//   wine_helper launch         start the command line in QUORVALE_COMMAND_LINE exactly as
//                              written, wait, and exit with its exit code
//   wine_helper launchw EXE HEX
//                              start EXE with the UTF-16 command line tail HEX (four hex
//                              digits a unit, so unpaired surrogates too) on this
//                              program's standard handles, wait, exit with its exit code
//   wine_helper launchcp CP EXE HEX
//                              the same, after setting the console's output code page
//                              to CP
//   wine_helper cliphold FILE  hold the clipboard open until FILE exists
//   wine_helper clipread       print the clipboard's CF_TEXT bytes in hex, NUL included
//   wine_helper clipset TEXT   make TEXT the clipboard's only content, as CF_TEXT
//   wine_helper clipsetw HEX   make the UTF-16 text HEX (as launchw's) the clipboard's
//                              only content, as CF_UNICODETEXT
//   wine_helper clipdata NAME  print in hex the clipboard's bytes in the format DIB
//                              (CF_DIB) or in the registered format NAME, all the
//                              block holds
//   wine_helper clipseq        print the clipboard's sequence number
//   wine_helper boxtext TITLE  print the text of the message box with that title
//   wine_helper boxtextw TITLE the same text as UTF-16, four hex digits a unit
//   wine_helper controls TITLE every shown window whose title starts with TITLE and its
//                              shown controls, one a line: "window TITLE", or
//                              "control CLASS STATE TEXT" with
//                              STATE "checked", "unchecked" (a check box) or "-", and a
//                              "*" before "control" for the one with the focus
//   wine_helper filehold FILE RELEASE READY
//                              hold FILE open for writing, shared with no one, create
//                              READY once it is open, and close FILE when RELEASE exists
//   wine_helper fileawait FILE SHARE RELEASE READY
//                              wait for FILE to appear, hold it open for reading, shared
//                              as SHARE says (its letters r, w, d: read, write, delete),
//                              create READY once it is open, and close FILE when RELEASE
//                              exists
//   wine_helper regreadonly KEY
//                              make the key KEY of HKEY_LOCAL_MACHINE, which every account
//                              may then read and none may change
//   wine_helper geometry TITLE the screen, the window's frame and client area, and the
//                              resolution, of the window with that title
//   wine_helper listing TITLE  where the text box of that window draws each character,
//                              and the top of its buttons
//   wine_helper resources EXE  the exe's version strings, icon and manifest
//   wine_helper refuse DLL FILE
//                              install the window hook RefuseWindow of DLL for the whole
//                              desktop, print "hooked", and take it off once FILE exists
//   wine_helper keyboard       where the keys typed now go: "menu" or "-" (whether the
//                              foreground thread is in a menu's loop), the class and
//                              title of its active window and the class of its focused
//                              one, parted by tabs
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

int Launch() {
  char command_line[4096];
  if (GetEnvironmentVariableA("QUORVALE_COMMAND_LINE", command_line, sizeof command_line) == 0)
    return 2;
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessA(nullptr, command_line, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                      &process))
    return 3;
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD code = 4;
  GetExitCodeProcess(process.hProcess, &code);
  return static_cast<int>(code);
}

int HoldClipboard(const char* release_file) {
  HWND window = CreateWindowExA(0, "STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                GetModuleHandleA(nullptr), nullptr);
  if (!OpenClipboard(window)) return 1;
  std::printf("holding\n");
  std::fflush(stdout);
  for (int i = 0; i < 12000 && GetFileAttributesA(release_file) == INVALID_FILE_ATTRIBUTES; ++i)
    Sleep(10);
  CloseClipboard();
  return 0;
}

// Says the file is held (READY_FILE appears), then holds it until RELEASE_FILE appears,
// two minutes at most.
int HoldUntilReleased(HANDLE file, const char* release_file, const char* ready_file) {
  HANDLE ready = CreateFileA(ready_file, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                             FILE_ATTRIBUTE_NORMAL, nullptr);
  if (ready != INVALID_HANDLE_VALUE) CloseHandle(ready);
  for (int i = 0; i < 12000 && GetFileAttributesA(release_file) == INVALID_FILE_ATTRIBUTES; ++i)
    Sleep(10);
  CloseHandle(file);
  return 0;
}

int HoldFile(const char* path, const char* release_file, const char* ready_file) {
  HANDLE file =
      CreateFileA(path, GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return 1;
  return HoldUntilReleased(file, release_file, ready_file);
}

// A file that another program writes is held from the moment it appears, before that
// program goes on to rename or delete it: what it may still do is what SHARE lets it.
int AwaitFile(const char* path, const char* share_letters, const char* release_file,
              const char* ready_file) {
  DWORD share = 0;
  for (const char* c = share_letters; *c != '\0'; ++c)
    share |= *c == 'r'   ? FILE_SHARE_READ
             : *c == 'w' ? FILE_SHARE_WRITE
             : *c == 'd' ? FILE_SHARE_DELETE
                         : 0;
  HANDLE file = INVALID_HANDLE_VALUE;
  for (int i = 0; i < 60000 && file == INVALID_HANDLE_VALUE; ++i) {
    file = CreateFileA(path, GENERIC_READ, share, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                       nullptr);
    if (file == INVALID_HANDLE_VALUE) Sleep(1);
  }
  if (file == INVALID_HANDLE_VALUE) return 1;
  return HoldUntilReleased(file, release_file, ready_file);
}

// A key that an administrator locked: its access list lets everyone read it and no one,
// administrators included, write a value or a key below it.
int MakeKeyReadOnly(const char* name) {
  HKEY key = nullptr;
  if (RegCreateKeyExA(HKEY_LOCAL_MACHINE, name, 0, nullptr, 0, KEY_READ | WRITE_DAC, nullptr, &key,
                      nullptr) != ERROR_SUCCESS)
    return 1;
  SID_IDENTIFIER_AUTHORITY world = SECURITY_WORLD_SID_AUTHORITY;
  PSID everyone = nullptr;
  if (!AllocateAndInitializeSid(&world, 1, SECURITY_WORLD_RID, 0, 0, 0, 0, 0, 0, 0, &everyone))
    return 1;
  alignas(DWORD) unsigned char list[256] = {};
  auto* acl = reinterpret_cast<PACL>(list);
  SECURITY_DESCRIPTOR descriptor{};
  const bool made = InitializeAcl(acl, sizeof list, ACL_REVISION) &&
                    AddAccessAllowedAce(acl, ACL_REVISION, KEY_READ, everyone) &&
                    InitializeSecurityDescriptor(&descriptor, SECURITY_DESCRIPTOR_REVISION) &&
                    SetSecurityDescriptorDacl(&descriptor, TRUE, acl, FALSE);
  const LONG set =
      made ? RegSetKeySecurity(key, DACL_SECURITY_INFORMATION, &descriptor) : ERROR_INVALID_ACL;
  FreeSid(everyone);
  RegCloseKey(key);
  return set == ERROR_SUCCESS ? 0 : 2;
}

int ReadClipboard() {
  if (!OpenClipboard(nullptr)) return 1;
  HANDLE data = GetClipboardData(CF_TEXT);
  if (data != nullptr) {
    const char* text = static_cast<const char*>(GlobalLock(data));
    for (std::size_t i = 0, n = std::strlen(text); i <= n; ++i)
      std::printf("%02X", static_cast<unsigned char>(text[i]));
    GlobalUnlock(data);
  }
  std::printf("\n");
  CloseClipboard();
  return data != nullptr ? 0 : 3;
}

int ReadClipboardFormat(const char* name) {
  const UINT format = std::strcmp(name, "DIB") == 0 ? CF_DIB : RegisterClipboardFormatA(name);
  if (format == 0 || !OpenClipboard(nullptr)) return 1;
  HANDLE data = GetClipboardData(format);
  const unsigned char* bytes =
      data != nullptr ? static_cast<const unsigned char*>(GlobalLock(data)) : nullptr;
  if (bytes != nullptr) {
    for (SIZE_T i = 0, n = GlobalSize(data); i < n; ++i) std::printf("%02X", bytes[i]);
    GlobalUnlock(data);
  }
  std::printf("\n");
  CloseClipboard();
  return bytes != nullptr ? 0 : 3;
}

int SetClipboard(const char* text) {
  if (!OpenClipboard(nullptr)) return 1;
  EmptyClipboard();
  const std::size_t size = std::strlen(text) + 1;
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, size);
  if (memory != nullptr) {
    std::memcpy(GlobalLock(memory), text, size);
    GlobalUnlock(memory);
    if (SetClipboardData(CF_TEXT, memory) == nullptr) GlobalFree(memory);
  }
  CloseClipboard();
  return memory != nullptr ? 0 : 3;
}

std::wstring FromHexUnits(const char* hex) {
  std::wstring text;
  for (const char* at = hex; std::strlen(at) >= 4; at += 4)
    text += static_cast<wchar_t>(std::stoul(std::string(at, 4), nullptr, 16));
  return text;
}

// The words of a command line as wmain gets them, even those that no ANSI or UTF-8
// command line can carry.
int LaunchWide(const char* exe, const char* hex, UINT code_page = 0) {
  if (code_page != 0 && !SetConsoleOutputCP(code_page)) return 5;
  const std::string path = exe;
  std::wstring command_line = L"\"" + std::wstring(path.begin(), path.end()) + L"\" ";
  command_line += FromHexUnits(hex);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
  startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(nullptr, command_line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                      &startup, &process))
    return 3;
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD code = 4;
  GetExitCodeProcess(process.hProcess, &code);
  return static_cast<int>(code);
}

int SetClipboardWide(const char* hex) {
  const std::wstring text = FromHexUnits(hex);
  if (!OpenClipboard(nullptr)) return 1;
  EmptyClipboard();
  const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
  int status = 2;
  if (memory != nullptr) {
    std::memcpy(GlobalLock(memory), text.c_str(), bytes);
    GlobalUnlock(memory);
    if (SetClipboardData(CF_UNICODETEXT, memory) != nullptr)
      status = 0;
    else
      GlobalFree(memory);
  }
  CloseClipboard();
  return status;
}

int BoxText(const char* title) {
  HWND box = FindWindowA(nullptr, title);
  if (box == nullptr) return 1;
  char text[1024] = {};
  GetDlgItemTextA(box, 0xFFFF, text, sizeof text);  // a message box's text control
  for (const char* c = text; *c != '\0'; ++c) std::printf("%02X", static_cast<unsigned char>(*c));
  std::printf("\n");
  return 0;
}

// The same text as the box's own UTF-16, four hex digits a unit: the ANSI code page of
// GetDlgItemTextA cannot hold every character a box can show.
int BoxTextWide(const char* title) {
  HWND box = FindWindowA(nullptr, title);
  if (box == nullptr) return 1;
  wchar_t text[1024] = {};
  GetDlgItemTextW(box, 0xFFFF, text, sizeof text / sizeof text[0]);
  for (const wchar_t* c = text; *c != L'\0'; ++c) std::printf("%04X", static_cast<unsigned>(*c));
  std::printf("\n");
  return 0;
}

// An installer's wizard and its message boxes share the start of their title, and the
// wizard's pages are dialogs inside it: a test tells them apart by what they show.
struct ControlsOf {
  HWND focus;
};

BOOL CALLBACK PrintControl(HWND control, LPARAM context) {
  if (!IsWindowVisible(control)) return TRUE;
  const HWND focus = reinterpret_cast<ControlsOf*>(context)->focus;
  char kind[64] = {}, text[1024] = {};
  GetClassNameA(control, kind, sizeof kind);
  GetWindowTextA(control, text, sizeof text);
  for (char* c = text; *c != '\0'; ++c)
    if (*c == '\r' || *c == '\n') *c = ' ';
  const char* state = "-";
  const LONG type = GetWindowLongA(control, GWL_STYLE) & BS_TYPEMASK;
  if (std::strcmp(kind, "Button") == 0 && (type == BS_CHECKBOX || type == BS_AUTOCHECKBOX))
    state = SendMessageA(control, BM_GETCHECK, 0, 0) == BST_CHECKED ? "checked" : "unchecked";
  std::printf("%scontrol %s %s %s\n", control == focus ? "*" : "", kind, state, text);
  return TRUE;
}

struct WindowsTitled {
  const char* title;
};

BOOL CALLBACK PrintWindow(HWND window, LPARAM context) {
  char title[256] = {};
  GetWindowTextA(window, title, sizeof title);
  const char* wanted = reinterpret_cast<WindowsTitled*>(context)->title;
  if (!IsWindowVisible(window) || std::strncmp(title, wanted, std::strlen(wanted)) != 0)
    return TRUE;
  GUITHREADINFO thread{};
  thread.cbSize = sizeof thread;
  GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &thread);
  std::printf("window %s\n", title);
  ControlsOf controls{thread.hwndFocus};
  EnumChildWindows(window, PrintControl, reinterpret_cast<LPARAM>(&controls));
  return TRUE;
}

int Controls(const char* title) {
  WindowsTitled windows{title};
  EnumWindows(PrintWindow, reinterpret_cast<LPARAM>(&windows));
  return 0;
}

int Geometry(const char* title) {
  HWND window = FindWindowA(nullptr, title);
  if (window == nullptr) return 1;
  RECT frame, client;
  GetWindowRect(window, &frame);
  GetClientRect(window, &client);
  POINT origin = {0, 0};
  ClientToScreen(window, &origin);
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  std::printf("screen %d %d dpi %d frame %ld %ld %ld %ld client %ld %ld at %ld %ld\n",
              GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), dpi, frame.left,
              frame.top, frame.right - frame.left, frame.bottom - frame.top, client.right,
              client.bottom, origin.x, origin.y);
  return 0;
}

// One line per line of the box: "line Y X..." with the box's own coordinates of every
// character's top left corner; then "box WIDTH HEIGHT" of its client area and
// "buttons TOP" for the highest button's top, in the box's coordinates.
int Listing(const char* title) {
  HWND window = FindWindowA(nullptr, title);
  HWND box = window != nullptr ? FindWindowExA(window, nullptr, "Edit", nullptr) : nullptr;
  if (box == nullptr) return 1;
  const int lines = static_cast<int>(SendMessageA(box, EM_GETLINECOUNT, 0, 0));
  for (int line = 0; line < lines; ++line) {
    const int start = static_cast<int>(SendMessageA(box, EM_LINEINDEX, line, 0));
    const int length = static_cast<int>(SendMessageA(box, EM_LINELENGTH, start, 0));
    const LRESULT first = SendMessageA(box, EM_POSFROMCHAR, start, 0);
    std::printf("line %d", static_cast<short>(HIWORD(first)));
    for (int i = 0; i < length; ++i)
      std::printf(" %d",
                  static_cast<short>(LOWORD(SendMessageA(box, EM_POSFROMCHAR, start + i, 0))));
    std::printf("\n");
  }
  RECT client;
  GetClientRect(box, &client);
  std::printf("box %ld %ld\n", client.right, client.bottom);
  LONG top = client.bottom;
  for (HWND b = FindWindowExA(window, nullptr, "Button", nullptr); b != nullptr;
       b = FindWindowExA(window, b, "Button", nullptr)) {
    RECT r;
    GetWindowRect(b, &r);
    MapWindowPoints(nullptr, box, reinterpret_cast<POINT*>(&r), 2);
    if (r.top < top) top = r.top;
  }
  std::printf("buttons %ld\n", top);
  return 0;
}

int Resources(const char* exe) {
  DWORD ignored = 0;
  const DWORD size = GetFileVersionInfoSizeA(exe, &ignored);
  std::string info(size, '\0');
  if (size == 0 || !GetFileVersionInfoA(exe, 0, size, info.data())) return 1;
  for (const char* name : {"ProductName", "ProductVersion", "FileVersion", "FileDescription",
                           "CompanyName", "LegalCopyright"}) {
    char* value = nullptr;
    UINT length = 0;
    const std::string key = std::string("\\StringFileInfo\\040904E4\\") + name;
    if (VerQueryValueA(info.data(), key.c_str(), reinterpret_cast<void**>(&value), &length))
      std::printf("%s=%s\n", name, value);
  }
  HMODULE module = LoadLibraryExA(exe, nullptr, LOAD_LIBRARY_AS_DATAFILE);
  if (module == nullptr) return 2;
  std::printf("icon=%s\n", FindResourceA(module, "MAINICON", RT_GROUP_ICON) ? "yes" : "no");
  for (int side : {16, 32, 48}) {
    HANDLE icon = LoadImageA(module, "MAINICON", IMAGE_ICON, side, side, 0);
    std::printf("icon%d=%s\n", side, icon != nullptr ? "loads" : "fails");
    if (icon != nullptr) DestroyIcon(static_cast<HICON>(icon));
  }
  if (HRSRC manifest = FindResourceA(module, MAKEINTRESOURCEA(1), RT_MANIFEST)) {
    const char* text = static_cast<const char*>(LockResource(LoadResource(module, manifest)));
    const std::string xml(text, SizeofResource(module, manifest));
    std::printf("manifest dpiAware=%s\n",
                xml.find(">true</dpiAware>") != std::string::npos ? "true" : "no");
  }
  FreeLibrary(module);
  return 0;
}

int Refuse(const char* dll, const char* release_file) {
  HMODULE module = LoadLibraryA(dll);
  if (module == nullptr) return 1;
  // Through void*: FARPROC names no signature of its own.
  const auto hook_proc =
      reinterpret_cast<HOOKPROC>(reinterpret_cast<void*>(GetProcAddress(module, "RefuseWindow")));
  if (hook_proc == nullptr) return 1;
  HHOOK hook = SetWindowsHookExA(WH_CBT, hook_proc, module, 0);
  if (hook == nullptr) return 1;
  std::printf("hooked\n");
  std::fflush(stdout);
  for (int i = 0; i < 12000 && GetFileAttributesA(release_file) == INVALID_FILE_ATTRIBUTES; ++i) {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
    Sleep(10);
  }
  UnhookWindowsHookEx(hook);
  return 0;
}

// A key typed before a menu's loop or a dialog took the keyboard goes to the window
// under it, so a test that types waits for this first.
int Keyboard() {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  if (!GetGUIThreadInfo(0, &info)) return 1;
  char active_kind[64] = {}, title[256] = {}, focus_kind[64] = {};
  if (info.hwndActive != nullptr) {
    GetClassNameA(info.hwndActive, active_kind, sizeof active_kind);
    GetWindowTextA(info.hwndActive, title, sizeof title);
  }
  if (info.hwndFocus != nullptr) GetClassNameA(info.hwndFocus, focus_kind, sizeof focus_kind);
  const bool menu = (info.flags & (GUI_INMENUMODE | GUI_POPUPMENUMODE)) != 0;
  std::printf("%s\t%s\t%s\t%s\n", menu ? "menu" : "-", active_kind, title, focus_kind);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string verb = argc > 1 ? argv[1] : "";
  if (verb == "launch") return Launch();
  if (verb == "cliphold" && argc > 2) return HoldClipboard(argv[2]);
  if (verb == "clipread") return ReadClipboard();
  if (verb == "clipset" && argc > 2) return SetClipboard(argv[2]);
  if (verb == "launchw" && argc > 3) return LaunchWide(argv[2], argv[3]);
  if (verb == "launchcp" && argc > 4)
    return LaunchWide(argv[3], argv[4], static_cast<UINT>(std::atoi(argv[2])));
  if (verb == "clipsetw" && argc > 2) return SetClipboardWide(argv[2]);
  if (verb == "clipdata" && argc > 2) return ReadClipboardFormat(argv[2]);
  if (verb == "boxtext" && argc > 2) return BoxText(argv[2]);
  if (verb == "boxtextw" && argc > 2) return BoxTextWide(argv[2]);
  if (verb == "controls" && argc > 2) return Controls(argv[2]);
  if (verb == "filehold" && argc > 4) return HoldFile(argv[2], argv[3], argv[4]);
  if (verb == "fileawait" && argc > 5) return AwaitFile(argv[2], argv[3], argv[4], argv[5]);
  if (verb == "regreadonly" && argc > 2) return MakeKeyReadOnly(argv[2]);
  if (verb == "clipseq") {
    std::printf("%lu\n", GetClipboardSequenceNumber());
    return 0;
  }
  if (verb == "geometry" && argc > 2) return Geometry(argv[2]);
  if (verb == "listing" && argc > 2) return Listing(argv[2]);
  if (verb == "resources" && argc > 2) return Resources(argv[2]);
  if (verb == "refuse" && argc > 3) return Refuse(argv[2], argv[3]);
  if (verb == "keyboard") return Keyboard();
  return 2;
}
