// What the Win32 backend does when the system refuses it: a clipboard call or memory
// that fails, a window or control the system does not make. Each failure is injected
// into the real code through its import table (import_patch.h).
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "import_patch.h"
#include "platform/kit/application.h"
#include "platform/kit/desktop.h"
#include "platform/kit/picture.h"
#include "platform/kit/win32/system_error.h"
#include "platform/kit/win32/widgets.h"
#include "platform/os/unicode.h"
#include "win32_helpers.h"
#include "window/frm_main.h"
#include "window_fixture.h"

namespace {

// The movable memory handed out and given back while a patch of both lives.
struct MemoryLog {
  std::vector<HGLOBAL> allocated, freed;
};
MemoryLog memory_log;

template <typename Function>
Function* Real(const char* dll, const char* name) {
  // Through void*: FARPROC names no signature of its own.
  return reinterpret_cast<Function*>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA(dll), name)));
}

HGLOBAL WINAPI LoggedGlobalAlloc(UINT flags, SIZE_T bytes) {
  HGLOBAL memory = Real<decltype(GlobalAlloc)>("kernel32.dll", "GlobalAlloc")(flags, bytes);
  if (memory != nullptr) memory_log.allocated.push_back(memory);
  return memory;
}
HGLOBAL WINAPI LoggedGlobalFree(HGLOBAL memory) {
  memory_log.freed.push_back(memory);
  return Real<decltype(GlobalFree)>("kernel32.dll", "GlobalFree")(memory);
}

HGLOBAL WINAPI NoGlobalAlloc(UINT, SIZE_T) {
  SetLastError(ERROR_NOT_ENOUGH_MEMORY);
  return nullptr;
}
LPVOID WINAPI NoGlobalLock(HGLOBAL) {
  SetLastError(ERROR_INVALID_HANDLE);
  return nullptr;
}
BOOL WINAPI NoEmptyClipboard() {
  SetLastError(ERROR_CLIPBOARD_NOT_OPEN);
  return FALSE;
}
HANDLE WINAPI NoSetClipboardData(UINT, HANDLE) {
  SetLastError(ERROR_NOT_ENOUGH_MEMORY);
  return nullptr;
}
HWND WINAPI NoWindow(DWORD, LPCSTR, LPCSTR, DWORD, int, int, int, int, HWND, HMENU, HINSTANCE,
                     LPVOID) {
  SetLastError(ERROR_NOT_ENOUGH_MEMORY);
  return nullptr;
}

// Every failure after the text was handed to the system reads "Cannot open clipboard",
// as a held clipboard does, and gives the text's memory back; only the system's own
// EmptyClipboard, once it has run, leaves the clipboard empty.
TEST(ClipboardFaults, EachFailingCallRaisesCannotOpenClipboardAndFreesTheMemory) {
  using Patch = std::unique_ptr<ImportPatch>;
  struct Case {
    const char* name;
    Patch (*patch)();  // none: nothing fails
    const char* clipboard_after;
    std::size_t allocated;  // blocks of movable memory the call got
  } cases[] = {
      {"nothing fails", [] { return Patch(); }, "after", 1},
      {"GlobalAlloc",
       [] { return std::make_unique<ImportPatch>("kernel32.dll", "GlobalAlloc", NoGlobalAlloc); },
       "before", 0},
      {"GlobalLock",
       [] { return std::make_unique<ImportPatch>("kernel32.dll", "GlobalLock", NoGlobalLock); },
       "before", 1},
      {"EmptyClipboard",
       [] {
         return std::make_unique<ImportPatch>("user32.dll", "EmptyClipboard", NoEmptyClipboard);
       },
       "before", 1},
      {"SetClipboardData",
       [] {
         return std::make_unique<ImportPatch>("user32.dll", "SetClipboardData", NoSetClipboardData);
       },
       "<none>", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::PutClipboardText("before");
    memory_log = {};
    bool raised = false;
    {
      // The failure's patch goes over the log's, so that it is what the code calls.
      ImportPatch alloc("kernel32.dll", "GlobalAlloc", LoggedGlobalAlloc);
      ImportPatch free("kernel32.dll", "GlobalFree", LoggedGlobalFree);
      const Patch failure = c.patch();
      try {
        platform::PutClipboardText("after");
      } catch (const platform::Exception& e) {
        raised = true;
        EXPECT_STREQ(e.what(), "Cannot open clipboard");
      }
    }
    const bool fails = c.clipboard_after != std::string("after");
    EXPECT_EQ(raised, fails);
    EXPECT_EQ(ClipboardBytes(), c.clipboard_after);
    EXPECT_EQ(memory_log.allocated.size(), c.allocated);
    // On success the clipboard owns the memory; on a failure it is freed, once.
    EXPECT_EQ(memory_log.freed, fails ? memory_log.allocated : std::vector<HGLOBAL>{});
  }
}

// The hidden window the clipboard is opened with: when the system would not make it,
// the copy fails without touching the clipboard, and the next copy makes it again.
TEST(ClipboardFaults, AnOwnerWindowThatWasNotMadeIsMadeNextTime) {
  platform::PutClipboardText("before");
  // The owner the code made at its first copy; once gone, the next copy must make one.
  HWND owner = GetClipboardOwner();
  ASSERT_NE(owner, nullptr);
  ASSERT_TRUE(DestroyWindow(owner));
  {
    ImportPatch no_window("user32.dll", "CreateWindowExA", NoWindow);
    ExpectCannotOpenClipboard([&] { platform::PutClipboardText("after"); });
  }
  EXPECT_EQ(ClipboardBytes(), "before");
  platform::PutClipboardText("again");
  EXPECT_EQ(ClipboardBytes(), "again");
  EXPECT_NE(GetClipboardOwner(), nullptr);
}

// The picture has the text's owner window: one that could not be made is no reason to
// empty the user's clipboard, as opening it without an owner and then failing would.
TEST(ClipboardFaults, APictureWithoutAnOwnerWindowLeavesTheClipboardAsItWas) {
  platform::PutClipboardText("before");
  ASSERT_TRUE(DestroyWindow(GetClipboardOwner()));
  const std::vector<std::uint8_t> rgb(2 * 2 * 3, 0x80);
  {
    ImportPatch no_window("user32.dll", "CreateWindowExA", NoWindow);
    ExpectCannotOpenClipboard([&] { platform::PutClipboardPicture({2, 2, rgb, 96}); });
  }
  EXPECT_EQ(ClipboardBytes(), "before");
}

BOOL CALLBACK CountForm(HWND hwnd, LPARAM counter) {
  char name[64] = {};
  GetClassNameA(hwnd, name, sizeof name);
  if (std::string(name) == "QuorvaleForm") ++*reinterpret_cast<int*>(counter);
  return TRUE;
}

// The windows of this thread with the form's class.
int FormsOfThisThread() {
  int count = 0;
  EnumThreadWindows(GetCurrentThreadId(), CountForm, reinterpret_cast<LPARAM>(&count));
  return count;
}

// Which window class the system refuses, and with what error.
const char* refused_class = nullptr;
int refused_after = 0;  // windows of that class made before the refusal
DWORD refusal_error = 0;

HWND WINAPI RefusingCreateWindow(DWORD ex_style, LPCSTR class_name, LPCSTR caption, DWORD style,
                                 int x, int y, int width, int height, HWND parent, HMENU menu,
                                 HINSTANCE instance, LPVOID parameter) {
  const bool named = HIWORD(reinterpret_cast<UINT_PTR>(class_name)) != 0;
  if (named && lstrcmpiA(class_name, refused_class) == 0 && refused_after-- <= 0) {
    SetLastError(refusal_error);
    return nullptr;
  }
  return Real<decltype(CreateWindowExA)>("user32.dll", "CreateWindowExA")(
      ex_style, class_name, caption, style, x, y, width, height, parent, menu, instance, parameter);
}

// The system's text for an error as UTF-8, with the line end it puts after it taken
// off: the program's text is UTF-8 in every language, which the ANSI code page is not.
std::string SystemText(DWORD error) {
  wchar_t text[512] = {};
  const DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                      nullptr, error, 0, text, 512, nullptr);
  std::string message =
      platform::Utf8FromUtf16(std::u16string(text, text + length)).value_or("<no Unicode text>");
  while (!message.empty() && (message.back() == '\n' || message.back() == '\r')) message.pop_back();
  return message;
}

using CreationFaults = Win32WindowFixture;

// A form, a text box or a button the system does not make raises EOSError with the
// system's message on one line; the form is not created, and no window of it is left.
TEST_F(CreationFaults, AWindowOrControlNotMadeRaisesTheSystemsMessage) {
  struct Case {
    const char* window_class;
    int made_before;  // of that class
    DWORD error;
    std::string message;
  } cases[] = {
      {"QuorvaleForm", 0, ERROR_NOT_ENOUGH_MEMORY, SystemText(ERROR_NOT_ENOUGH_MEMORY)},
      {"EDIT", 0, ERROR_NO_SYSTEM_RESOURCES, SystemText(ERROR_NO_SYSTEM_RESOURCES)},
      {"BUTTON", 2, ERROR_NOT_ENOUGH_QUOTA, SystemText(ERROR_NOT_ENOUGH_QUOTA)},
      // A window procedure that refuses its window sets no error.
      {"BUTTON", 0, 0, "The system gave no reason"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.window_class) + " " + std::to_string(c.made_before));
    ASSERT_FALSE(c.message.empty());
    EXPECT_EQ(c.message.find_first_of("\r\n"), std::string::npos) << c.message;
    refused_class = c.window_class;
    refused_after = c.made_before;
    refusal_error = c.error;
    Main::frmMain = nullptr;
    {
      ImportPatch refusing("user32.dll", "CreateWindowExA", RefusingCreateWindow);
      try {
        Create(Font::Missing);
        ADD_FAILURE() << "no error raised";
      } catch (const platform::Exception& e) {
        EXPECT_STREQ(e.ClassName(), "EOSError");
        EXPECT_EQ(e.what(), c.message);
      }
    }
    EXPECT_EQ(Main::frmMain, nullptr);
    EXPECT_EQ(FormsOfThisThread(), 0);
  }
  // With the system willing again, the window is made whole.
  Main::TfrmMain& form = Create(Font::Missing);
  EXPECT_TRUE(IsWindow(form.btnExit->native().hwnd));
  EXPECT_EQ(FormsOfThisThread(), 1);
}

// A message of several lines, as the system words some, becomes one.
TEST(EOSError, TheSystemsMessageIsOneLine) {
  const DWORD errors[] = {ERROR_NOT_ENOUGH_MEMORY, ERROR_ACCESS_DENIED, ERROR_INVALID_WINDOW_HANDLE,
                          ERROR_CANNOT_FIND_WND_CLASS};
  for (DWORD error : errors) {
    const std::string message = platform::EOSError::SystemMessage(error);
    SCOPED_TRACE(message);
    EXPECT_EQ(message, SystemText(error));
    EXPECT_EQ(message.find_first_of("\r\n"), std::string::npos);
  }
  EXPECT_EQ(platform::EOSError::SystemMessage(0xDEADu), "System error 57005");
}

}  // namespace
