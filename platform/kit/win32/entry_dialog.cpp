#include "platform/kit/entry_dialog.h"

#include <windows.h>

#include <string>
#include <vector>

#include "platform/kit/win32/widgets.h"
#include "platform/os/unicode.h"

namespace platform {
namespace {

// Control ids; the buttons are the dialog's own IDOK and IDCANCEL, which Return,
// Escape and the close box send.
constexpr WORD kPromptId = 200, kEntryId = 201, kMessageId = 202;
// The predefined window classes' atoms, as a dialog template names them.
constexpr WORD kButton = 0x80, kEdit = 0x81, kStatic = 0x82;

// A dialog template in memory, so that the kit needs no resource script of the
// program's: DLGTEMPLATE and its DLGITEMTEMPLATEs with the variable-length parts
// after each, in units of the dialog's font. Strings are left empty and set once the
// dialog exists, from the program's texts.
class DialogTemplate {
 public:
  DialogTemplate(DWORD style, short width, short height, const wchar_t* font, WORD points) {
    Dword(style);
    Dword(0);             // extended style
    words_.push_back(0);  // the number of items, counted as they are added
    for (short v : {short{0}, short{0}, width, height}) words_.push_back(static_cast<WORD>(v));
    words_.push_back(0);  // no menu
    words_.push_back(0);  // the standard dialog class
    words_.push_back(0);  // title
    words_.push_back(points);
    for (const wchar_t* c = font; *c != L'\0'; ++c) words_.push_back(static_cast<WORD>(*c));
    words_.push_back(0);
  }

  // `window_class` is a predefined class's atom (kButton, kEdit, kStatic).
  void Add(DWORD style, short x, short y, short width, short height, WORD id, WORD window_class) {
    if (words_.size() % 2 != 0) words_.push_back(0);  // each item starts on a DWORD
    Dword(style | WS_CHILD | WS_VISIBLE);
    Dword(0);
    for (short v : {x, y, width, height}) words_.push_back(static_cast<WORD>(v));
    words_.push_back(id);
    words_.push_back(0xFFFF);
    words_.push_back(window_class);
    words_.push_back(0);  // text
    words_.push_back(0);  // no creation data
    ++words_[4];
  }

  const DLGTEMPLATE* Get() const { return reinterpret_cast<const DLGTEMPLATE*>(words_.data()); }

 private:
  void Dword(DWORD value) {
    words_.push_back(LOWORD(value));
    words_.push_back(HIWORD(value));
  }
  std::vector<WORD> words_;  // new[] storage: aligned for the DWORDs
};

struct Dialog {
  const EntryDialogStyle& style;
  const std::string& text;
  const EntryCheck& check;
  HWND owner;
};

// The dialog is a Unicode window: an ANSI one would turn what it cannot map (a
// fullwidth digit) into a look-alike before the program reads it.
void SetText(HWND window, const std::string& text) {
  SetWindowTextW(window, Wide(text).c_str());
}

// The entry's text as UTF-8; with an unpaired surrogate in it, which no UTF-8 carries,
// the whole entry reads as U+FFFD, which no check takes for a number.
std::string EntryText(HWND entry) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(entry)) + 1, L'\0');
  text.resize(
      static_cast<std::size_t>(GetWindowTextW(entry, text.data(), static_cast<int>(text.size()))));
  return Utf8FromUtf16(std::u16string(text.begin(), text.end())).value_or("\xEF\xBF\xBD");
}

// The clipboard's text, "" when it has none or another program holds it.
std::wstring ClipboardText(HWND window) {
  if (!OpenClipboard(window)) return L"";
  std::wstring text;
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* units = static_cast<const wchar_t*>(GlobalLock(data))) {
      text = units;
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  return text;
}

// The one-line edit control keeps only what comes before the first line break of a
// paste; the Qt build's entry keeps it all. Each CR and LF becomes a blank instead, on
// both builds, so that both judge the same text: "312" copied with its newline is
// taken, "312" and "400" on two lines is refused.
//
// The edit control's own procedure stands in its user data (which an edit control leaves
// to its owner): subclassed through the procedure slot, the dialog needs no comctl32,
// which the program does not load at start.
LRESULT CALLBACK EntryProc(HWND entry, UINT message, WPARAM wparam, LPARAM lparam) {
  const auto edit_proc = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(entry, GWLP_USERDATA));
  if (message == WM_PASTE) {
    std::wstring text = ClipboardText(entry);
    for (wchar_t& c : text)
      if (c == L'\r' || c == L'\n') c = L' ';
    if (!text.empty())
      SendMessageW(entry, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text.c_str()));
    return 0;
  }
  if (message == WM_NCDESTROY)
    SetWindowLongPtrW(entry, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(edit_proc));
  return CallWindowProcW(edit_proc, entry, message, wparam, lparam);
}

void SubclassEntry(HWND entry) {
  SetWindowLongPtrW(entry, GWLP_USERDATA, GetWindowLongPtrW(entry, GWLP_WNDPROC));
  SetWindowLongPtrW(entry, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(EntryProc));
}

void SelectEntry(HWND dialog) {
  HWND entry = GetDlgItem(dialog, kEntryId);
  SendMessageW(entry, EM_SETSEL, 0, -1);
  SetFocus(entry);
}

// Over the middle of the owner, as a dialog of the form's own.
void CentreOnOwner(HWND dialog, HWND owner) {
  RECT outer, inner;
  GetWindowRect(owner, &outer);
  GetWindowRect(dialog, &inner);
  const int width = inner.right - inner.left, height = inner.bottom - inner.top;
  SetWindowPos(dialog, nullptr, outer.left + (outer.right - outer.left - width) / 2,
               outer.top + (outer.bottom - outer.top - height) / 2, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

INT_PTR CALLBACK DialogProc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_INITDIALOG: {
      SetWindowLongPtrW(dialog, DWLP_USER, lparam);
      const Dialog& shown = *reinterpret_cast<const Dialog*>(lparam);
      SetText(dialog, shown.style.caption);
      SetText(GetDlgItem(dialog, kPromptId), shown.style.prompt);
      SetText(GetDlgItem(dialog, kEntryId), shown.text);
      SetText(GetDlgItem(dialog, IDOK), "OK");
      SetText(GetDlgItem(dialog, IDCANCEL), "Cancel");
      SubclassEntry(GetDlgItem(dialog, kEntryId));
      CentreOnOwner(dialog, shown.owner);
      SelectEntry(dialog);
      return FALSE;  // the focus is set
    }
    case WM_COMMAND: {
      const auto* shown = reinterpret_cast<const Dialog*>(GetWindowLongPtrW(dialog, DWLP_USER));
      if (shown == nullptr) break;
      if (LOWORD(wparam) == IDOK) {
        const std::string problem = shown->check(EntryText(GetDlgItem(dialog, kEntryId)));
        if (problem.empty()) {
          EndDialog(dialog, IDOK);
        } else {
          SetText(GetDlgItem(dialog, kMessageId), problem);
          SelectEntry(dialog);
        }
        return TRUE;
      }
      if (LOWORD(wparam) == IDCANCEL) {
        EndDialog(dialog, IDCANCEL);
        return TRUE;
      }
      break;
    }
  }
  return FALSE;
}

}  // namespace

// The classic modal dialog: its owner is disabled while it shows, and the form gives
// the focus back to its control when it is active again.
bool ShowEntryDialog(Form& owner, const EntryDialogStyle& style, const std::string& text,
                     const EntryCheck& check) {
  DialogTemplate form(DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU, 160, 70,
                      L"MS Sans Serif", 8);
  form.Add(SS_LEFT | SS_NOPREFIX, 7, 7, 146, 9, kPromptId, kStatic);
  form.Add(ES_LEFT | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 7, 18, 146, 12, kEntryId, kEdit);
  form.Add(SS_LEFT | SS_NOPREFIX, 7, 34, 146, 9, kMessageId, kStatic);
  form.Add(BS_DEFPUSHBUTTON | WS_TABSTOP, 49, 49, 50, 14, IDOK, kButton);
  form.Add(BS_PUSHBUTTON | WS_TABSTOP, 103, 49, 50, 14, IDCANCEL, kButton);
  Dialog shown{style, text, check, owner.native().hwnd};
  const INT_PTR result =
      DialogBoxIndirectParamW(GetModuleHandleW(nullptr), form.Get(), owner.native().hwnd,
                              DialogProc, reinterpret_cast<LPARAM>(&shown));
  return result == IDOK;
}

}  // namespace platform
