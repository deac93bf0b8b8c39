// A small Windows program the end-to-end suite of the Windows build runs beside
// quorvale.exe, in the same Wine prefix, to do what only a Windows program can:
//   wine_helper launch         start the command line in QUORVALE_COMMAND_LINE exactly as
//                              written, wait, and exit with its exit code
//   wine_helper cliphold FILE  hold the clipboard open until FILE exists
//   wine_helper clipread       print the clipboard's CF_TEXT bytes in hex, NUL included
//   wine_helper clipset TEXT   make TEXT the clipboard's only content, as CF_TEXT
//   wine_helper boxtext TITLE  print the text of the message box with that title
//   wine_helper filehold FILE RELEASE READY
//                              hold FILE open for writing, shared with no one, create
//                              READY once it is open, and close FILE when RELEASE exists
#include <windows.h>

#include <cstdio>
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

int HoldFile(const char* path, const char* release_file, const char* ready_file) {
  HANDLE file =
      CreateFileA(path, GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return 1;
  HANDLE ready = CreateFileA(ready_file, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                             FILE_ATTRIBUTE_NORMAL, nullptr);
  if (ready != INVALID_HANDLE_VALUE) CloseHandle(ready);
  for (int i = 0; i < 12000 && GetFileAttributesA(release_file) == INVALID_FILE_ATTRIBUTES; ++i)
    Sleep(10);
  CloseHandle(file);
  return 0;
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

int BoxText(const char* title) {
  HWND box = FindWindowA(nullptr, title);
  if (box == nullptr) return 1;
  char text[1024] = {};
  GetDlgItemTextA(box, 0xFFFF, text, sizeof text);  // a message box's text control
  for (const char* c = text; *c != '\0'; ++c) std::printf("%02X", static_cast<unsigned char>(*c));
  std::printf("\n");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string verb = argc > 1 ? argv[1] : "";
  if (verb == "launch") return Launch();
  if (verb == "cliphold" && argc > 2) return HoldClipboard(argv[2]);
  if (verb == "clipread") return ReadClipboard();
  if (verb == "clipset" && argc > 2) return SetClipboard(argv[2]);
  if (verb == "boxtext" && argc > 2) return BoxText(argv[2]);
  if (verb == "filehold" && argc > 4) return HoldFile(argv[2], argv[3], argv[4]);
  return 2;
}
