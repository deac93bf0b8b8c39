// The entry dialog on Win32: the real modal dialog, read from another thread while it
// is shown and driven with keys posted to it, as a user would. What the window accepts
// is the core suite's; here only how the backend shows it.
#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/kit/entry_dialog.h"
#include "platform/kit/win32/widgets.h"
#include "win32_helpers.h"
#include "window_fixture.h"

namespace {

// The dialog's parts, found by their classes in creation order.
struct Parts {
  HWND dialog = nullptr, prompt = nullptr, entry = nullptr, message = nullptr, ok = nullptr,
       cancel = nullptr;
};

Parts Find(HWND dialog) {
  Parts parts{dialog};
  std::vector<HWND> statics, buttons;
  for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr;
       child = GetWindow(child, GW_HWNDNEXT)) {
    char name[32] = {};
    GetClassNameA(child, name, sizeof name);
    const std::string window_class = name;
    if (window_class == "Static") statics.push_back(child);
    if (window_class == "Button") buttons.push_back(child);
    if (window_class == "Edit") parts.entry = child;
  }
  if (statics.size() == 2) parts.prompt = statics[0], parts.message = statics[1];
  if (buttons.size() == 2) parts.ok = buttons[0], parts.cancel = buttons[1];
  return parts;
}

// The entry's selection, as "start-end".
std::string Selection(HWND entry) {
  const auto both = static_cast<DWORD>(SendMessageA(entry, EM_GETSEL, 0, 0));
  return std::to_string(LOWORD(both)) + "-" + std::to_string(HIWORD(both));
}

// Waits on another thread for the dialog titled "Go to position" and runs `use` on its
// parts there, while ShowEntryDialog runs the dialog on this one.
class DialogUser {
 public:
  explicit DialogUser(std::function<void(const Parts&)> use) : use_(std::move(use)) {
    owner_thread_ = GetCurrentThreadId();
    thread_ = std::thread([this] {
      for (int i = 0; i < 1000 && !stop_; ++i, Sleep(10)) {
        HWND dialog = FindWindowA("#32770", "Go to position");
        if (dialog == nullptr || !IsWindowVisible(dialog)) continue;
        use_(Find(dialog));
        return;
      }
    });
  }
  ~DialogUser() {
    stop_ = true;
    thread_.join();
  }

  // The window with the keyboard focus in the thread that runs the dialog.
  HWND Focus() const {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    GetGUIThreadInfo(owner_thread_, &info);
    return info.hwndFocus;
  }

 private:
  std::function<void(const Parts&)> use_;
  DWORD owner_thread_;
  std::thread thread_;
  std::atomic<bool> stop_{false};
};

void Post(HWND window, WPARAM key) {
  PostMessageA(window, WM_KEYDOWN, key, 0);
  PostMessageA(window, WM_KEYUP, key, 0);
}

bool WaitUntil(const std::function<bool()>& done) {
  for (int i = 0; i < 1000; ++i, Sleep(10))
    if (done()) return true;
  return false;
}

// Refuses everything but "42".
std::string Only42(const std::string& entry) {
  return entry == "42" ? "" : "Enter a whole number from 0 to 959.";
}

class Win32EntryDialogTest : public Win32WindowFixture {
 protected:
  bool Show(const std::string& text, const platform::EntryCheck& check) {
    const LoopDeadline deadline(30000, [] {
      if (HWND dialog = FindWindowA("#32770", "Go to position")) EndDialog(dialog, IDCANCEL);
    });
    return platform::ShowEntryDialog(
        *Main::frmMain,
        {"Go to position", "Position number (0 to 959):", "Enter a whole number from 0 to 959."},
        text, check);
  }
};

TEST_F(Win32EntryDialogTest, ShowsItsPartsWithTheTextSelectedAndTheEntryFocused) {
  Create(Font::Missing);
  HWND form = Main::frmMain->native().hwnd;
  std::vector<std::string> seen;
  HWND focus = nullptr, owner = nullptr, after_entry = nullptr, after_ok = nullptr;
  Parts parts;
  {
    DialogUser user([&](const Parts& found) {
      parts = found;
      seen = {WindowText(found.prompt),  WindowText(found.entry), Selection(found.entry),
              WindowText(found.message), WindowText(found.ok),    WindowText(found.cancel)};
      WaitUntil([&] { return (focus = user.Focus()) == found.entry; });
      owner = GetWindow(found.dialog, GW_OWNER);
      after_entry = GetNextDlgTabItem(found.dialog, found.entry, FALSE);
      after_ok = GetNextDlgTabItem(found.dialog, after_entry, FALSE);
      Post(found.entry, VK_ESCAPE);
    });
    EXPECT_FALSE(Show("518", Only42));
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"Position number (0 to 959):", "518", "0-3", "", "OK",
                                            "Cancel"}));
  EXPECT_EQ(focus, parts.entry);
  EXPECT_EQ(owner, form);
  EXPECT_EQ(after_entry, parts.ok);
  EXPECT_EQ(after_ok, parts.cancel);
}

TEST_F(Win32EntryDialogTest, ShowsTheRefusalAndClosesOnAnAcceptedReturn) {
  Create(Font::Missing);
  std::vector<std::string> checked;
  std::string message, selection;
  {
    DialogUser user([&](const Parts& parts) {
      SendMessageA(parts.entry, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("960"));
      Post(parts.entry, VK_RETURN);
      WaitUntil([&] { return !(message = WindowText(parts.message)).empty(); });
      selection = Selection(parts.entry);
      SendMessageA(parts.entry, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("42"));
      Post(parts.entry, VK_RETURN);
    });
    EXPECT_TRUE(Show("518", [&checked](const std::string& entry) {
      checked.push_back(entry);
      return Only42(entry);
    }));
  }
  EXPECT_EQ(message, "Enter a whole number from 0 to 959.");
  EXPECT_EQ(selection, "0-3");  // selected again after the refusal
  EXPECT_EQ(checked, (std::vector<std::string>{"960", "42"}));
}

// Makes `text` the clipboard's only content, as CF_UNICODETEXT.
bool SetClipboard(const std::wstring& text) {
  if (!OpenClipboard(nullptr)) return false;
  EmptyClipboard();
  const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
  bool set = false;
  if (memory != nullptr) {
    CopyMemory(GlobalLock(memory), text.c_str(), bytes);
    GlobalUnlock(memory);
    set = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
    if (!set) GlobalFree(memory);
  }
  CloseClipboard();
  return set;
}

// What is pasted reaches the check as the same UTF-8 the Qt build hands it: each line
// break a blank (the edit control alone would keep what comes before the first), and
// a fullwidth number as what it is, which no ANSI reading may turn into digits. The
// paste is Ctrl+V as the edit control gets it from the keyboard, the character 0x16,
// into the selected "518".
TEST_F(Win32EntryDialogTest, APasteReachesTheCheckWithLineBreaksAsBlanksAndInUnicode) {
  Create(Font::Missing);
  struct Case {
    const wchar_t* clipboard;
    std::string entry;
  } cases[] = {
      {L"312\n", "312 "},
      {L"312\r\n", "312  "},
      {L"\n312", " 312"},
      {L"312\r\n400", "312  400"},
      {L"\uFF13\uFF11\uFF12", "\xEF\xBC\x93\xEF\xBC\x91\xEF\xBC\x92"},
      {L"Z\u00FCrich \u2654", "Z\xC3\xBCrich \xE2\x99\x94"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    std::vector<std::string> checked;
    bool set = false;
    {
      DialogUser user([&](const Parts& parts) {
        set = SetClipboard(c.clipboard);
        PostMessageW(parts.entry, WM_CHAR, 0x16, 0);
        Post(parts.entry, VK_RETURN);
      });
      EXPECT_TRUE(Show("518", [&checked](const std::string& entry) {
        checked.push_back(entry);
        return std::string();
      }));
    }
    EXPECT_TRUE(set);
    EXPECT_EQ(checked, std::vector<std::string>{c.entry});
  }
}

TEST_F(Win32EntryDialogTest, CancelAndTheCloseBoxAcceptNothing) {
  Create(Font::Missing);
  for (bool close_box : {false, true}) {
    int checks = 0;
    DialogUser user([close_box](const Parts& parts) {
      if (close_box)
        PostMessageA(parts.dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
      else
        PostMessageA(parts.cancel, BM_CLICK, 0, 0);
    });
    EXPECT_FALSE(Show("42", [&checks](const std::string& entry) {
      ++checks;
      return Only42(entry);
    })) << close_box;
    EXPECT_EQ(checks, 0);
  }
}

}  // namespace
