#include "platform/kit/win32/widgets.h"

#include <algorithm>
#include <iterator>

#include "platform/kit/application.h"
#include "platform/kit/win32/system_error.h"
#include "platform/os/unicode.h"

namespace platform {
namespace {

constexpr char kFormClass[] = "QuorvaleForm";
constexpr DWORD kFormStyle =
    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
// Control ids start above IDOK and IDCANCEL, which the dialog keys send.
constexpr int kFirstControlId = 100;

int ScreenPixelsPerInch() {
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return dpi;
}

HFONT MakeFont(const FontSpec& wanted) {
  // The font mapper honours the pitch and family when it has to stand in for a face
  // that is not installed.
  const DWORD pitch_and_family =
      wanted.fixed_pitch ? FIXED_PITCH | FF_MODERN : DEFAULT_PITCH | FF_DONTCARE;
  return CreateFontA(-MulDiv(wanted.points, ScreenPixelsPerInch(), 72), 0, 0, 0,
                     wanted.bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                     OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, pitch_and_family,
                     wanted.name.c_str());
}

// Gives the control a new font and frees the one it had.
void SetControlFont(HWND control, HFONT& held, const FontSpec& wanted) {
  HFONT font = MakeFont(wanted);
  SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
  if (held != nullptr) DeleteObject(held);
  held = font;
}

// Where a frame of that size is centred on the screen; one larger than the screen keeps
// its title bar on it, so that the window can still be moved.
POINT CentredOnScreen(int width, int height) {
  return {std::max(0, (GetSystemMetrics(SM_CXSCREEN) - width) / 2),
          std::max(0, (GetSystemMetrics(SM_CYSCREEN) - height) / 2)};
}

COLORREF ToColorRef(SystemColor color) {
  switch (color) {
    case SystemColor::ButtonFace:
      return GetSysColor(COLOR_BTNFACE);
    case SystemColor::WindowText:
      return GetSysColor(COLOR_WINDOWTEXT);
    case SystemColor::Highlight:
      return GetSysColor(COLOR_HIGHLIGHT);
  }
  return 0;
}

template <typename T>
T* Owner(HWND hwnd) {
  return reinterpret_cast<T*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
}

void ShowContextMenu(Memo& memo, HWND edit, LPARAM at, bool focus_box);

LRESULT CALLBACK FormProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_CONTEXTMENU:
      // A focused button passes Shift+F10 and the menu key (no point: -1) on to the
      // form: the window has one menu, the text box's, which the keyboard opens from
      // wherever the focus is. The box is no tab stop, so this is the only way the
      // keyboard reaches its menu. A right click on a button opens nothing, as before.
      if (Form* form = Owner<Form>(hwnd); form != nullptr && lparam == -1) {
        if (Memo* memo = form->MenuBox()) {
          ShowContextMenu(*memo, memo->native().hwnd, lparam, /*focus_box=*/false);
          return 0;
        }
      }
      break;
    case WM_COMMAND:
      if (HIWORD(wparam) == BN_CLICKED && lparam != 0) {
        if (Button* button = Owner<Button>(reinterpret_cast<HWND>(lparam))) {
          button->Clicked();
          return 0;
        }
      }
      break;
    case WM_CTLCOLORSTATIC:  // a read-only EDIT asks with this one
    case WM_CTLCOLOREDIT:
      if (Memo* memo = Owner<Memo>(reinterpret_cast<HWND>(lparam))) {
        HDC dc = reinterpret_cast<HDC>(wparam);
        const Memo::Native& native = memo->native();
        SetTextColor(dc, ToColorRef(native.font_color));
        SetBkColor(dc, RGB(native.color.red, native.color.green, native.color.blue));
        return reinterpret_cast<LRESULT>(native.background);
      }
      break;
    case WM_ACTIVATE:
      // Back in the form, the focus returns to the control that had it, as in a dialog;
      // the system's own default would give it to the form and leave no button focused.
      if (Form* form = Owner<Form>(hwnd)) {
        HWND& focus = form->native().focus;
        if (LOWORD(wparam) == WA_INACTIVE) {
          HWND now = GetFocus();
          if (now != nullptr && IsChild(hwnd, now)) focus = now;
          return 0;
        }
        if (focus != nullptr && IsWindow(focus) && IsChild(hwnd, focus) && IsWindowEnabled(focus)) {
          SetFocus(focus);
          return 0;
        }
      }
      break;
    case WM_CLOSE:
      // The form is destroyed by its owner once the message loop has ended.
      if (Form* form = Owner<Form>(hwnd)) Application::Instance().FormClosed(*form);
      return 0;
  }
  return DefWindowProcA(hwnd, message, wparam, lparam);
}

void RegisterFormClass() {
  static const bool registered = [] {
    HINSTANCE instance = GetModuleHandleA(nullptr);
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = FormProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    // At the sizes the title bar and the task switcher want.
    wc.hIcon = ProgramIcon(0, 0);
    wc.hIconSm = ProgramIcon(GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON));
    if (wc.hIcon == nullptr) wc.hIcon = LoadIcon(nullptr, IDI_APPLICATION);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = kFormClass;
    return RegisterClassExA(&wc) != 0;
  }();
  (void)registered;
}

// Context menu of a text box. The EDIT control builds its own menu inside and offers
// no way to add to it, so the box is subclassed (MemoProc) and its menu made here: the
// control's own items with their usual states, each acting on the box by the message
// the control's menu sends, then a separator and the program's items.
//
// A control's item has its place in the list below, from 1, as its id (0 is no choice);
// the program's items follow from this id on.
constexpr UINT kFirstProgramItem = 100;

// Where the menu opens: at the mouse, or, from the keyboard (lparam -1), at the caret,
// kept inside the box.
POINT ContextMenuPoint(HWND edit, LPARAM at) {
  if (at != -1) return {static_cast<short>(LOWORD(at)), static_cast<short>(HIWORD(at))};
  RECT client;
  GetClientRect(edit, &client);
  DWORD start = 0;
  SendMessageA(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), 0);
  POINT point = {client.left, client.top};
  const LRESULT caret = SendMessageA(edit, EM_POSFROMCHAR, start, 0);
  if (caret != -1) point = {static_cast<short>(LOWORD(caret)), static_cast<short>(HIWORD(caret))};
  point.x = std::clamp<LONG>(point.x, client.left, client.right - 1);
  point.y = std::clamp<LONG>(point.y, client.top, client.bottom - 1);
  ClientToScreen(edit, &point);
  return point;
}

// A right click and the keyboard in the box give it the focus, as the EDIT's own menu
// does; from elsewhere the focus stays where it is and is given back there once the
// menu has closed, before the chosen item runs.
void ShowContextMenu(Memo& memo, HWND edit, LPARAM at, bool focus_box) {
  HWND had_focus = GetFocus();
  if (focus_box && had_focus != edit) SetFocus(edit);
  memo.ContextPopup();
  DWORD start = 0, end = 0;
  SendMessageA(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  const bool selected = start != end;
  const bool writable = (GetWindowLongA(edit, GWL_STYLE) & ES_READONLY) == 0;
  const auto length = static_cast<DWORD>(GetWindowTextLengthA(edit));

  struct EditItem {
    const char* caption;  // none: a separator
    bool enabled;
    UINT message;
    LPARAM lparam;
  };
  const EditItem edit_items[] = {
      {"&Undo", writable && SendMessageA(edit, EM_CANUNDO, 0, 0) != 0, WM_UNDO, 0},
      {},
      {"Cu&t", writable && selected, WM_CUT, 0},
      {"&Copy", selected, WM_COPY, 0},
      {"&Paste", writable && IsClipboardFormatAvailable(CF_TEXT), WM_PASTE, 0},
      {"&Delete", writable && selected, WM_CLEAR, 0},
      {},
      {"Select &All", start != 0 || end != length, EM_SETSEL, -1},
      {},
  };
  static_assert(std::size(edit_items) < kFirstProgramItem);

  HMENU menu = CreatePopupMenu();
  const auto add = [menu](UINT id, const char* caption, bool enabled) {
    if (caption == nullptr)
      AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
    else
      AppendMenuA(menu, MF_STRING | (enabled ? MF_ENABLED : MF_GRAYED), id, caption);
  };
  for (UINT i = 0; i < std::size(edit_items); ++i)
    add(i + 1, edit_items[i].caption, edit_items[i].enabled);
  const auto& items = memo.MenuItems();
  for (std::size_t i = 0; i < items.size(); ++i)
    add(kFirstProgramItem + static_cast<UINT>(i),
        items[i]->IsSeparator() ? nullptr : items[i]->Caption().c_str(), true);

  const POINT point = ContextMenuPoint(edit, at);
  const auto chosen = static_cast<UINT>(
      TrackPopupMenu(menu, TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD, point.x,
                     point.y, 0, edit, nullptr));
  DestroyMenu(menu);
  if (!focus_box && had_focus != nullptr && IsWindow(had_focus) && GetFocus() != had_focus)
    SetFocus(had_focus);
  if (chosen >= kFirstProgramItem) {
    if (chosen - kFirstProgramItem < items.size()) items[chosen - kFirstProgramItem]->Click();
  } else if (chosen >= 1 && chosen <= std::size(edit_items)) {
    const EditItem& item = edit_items[chosen - 1];
    SendMessageA(edit, item.message, 0, item.lparam);
  }
}

// The text box's own window procedure goes on behind this one, which changes two
// things. A multi-line EDIT asks for every key, Tab included, so that the dialog keys
// would never leave it; the box is read-only and no tab stop, so Tab, Shift+Tab and
// Return go on to the form's buttons, as in a Windows dialog. And its context menu is
// made here, with the program's items. It is put in front of the EDIT's by the window's
// own procedure slot, which needs nothing beyond user32: the common controls' subclass
// helpers would load comctl32 into every start of the program for this alone.
LRESULT CALLBACK MemoProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  Memo* memo = Owner<Memo>(hwnd);
  if (message == WM_CONTEXTMENU) {
    ShowContextMenu(*memo, hwnd, lparam, /*focus_box=*/true);
    return 0;
  }
  LRESULT result = CallWindowProcA(memo->native().edit_proc, hwnd, message, wparam, lparam);
  if (message == WM_GETDLGCODE) result &= ~(DLGC_WANTALLKEYS | DLGC_WANTTAB | DLGC_WANTMESSAGE);
  return result;
}

}  // namespace

int Scaled(int length, int dpi) {
  return MulDiv(length, dpi, 96);
}

std::string WindowText(HWND hwnd) {
  std::string text(static_cast<std::size_t>(GetWindowTextLengthA(hwnd)) + 1, '\0');
  text.resize(
      static_cast<std::size_t>(GetWindowTextA(hwnd, text.data(), static_cast<int>(text.size()))));
  return text;
}

std::wstring Wide(const std::string& text) {
  const std::u16string units = Utf16FromUtf8(text);
  return std::wstring(units.begin(), units.end());
}

FontSpec DescribeFont(HFONT font) {
  LOGFONTA log{};
  GetObjectA(font, sizeof log, &log);
  return {log.lfFaceName,
          MulDiv(log.lfHeight < 0 ? -log.lfHeight : log.lfHeight, 72, ScreenPixelsPerInch()),
          log.lfWeight >= FW_BOLD, (log.lfPitchAndFamily & 3) == FIXED_PITCH};
}

// The icon resource's name, as the exe's resource script gives it; LoadImage's 0 by 0
// is the system's default size.
HICON ProgramIcon(int width, int height) {
  const UINT flags = width == 0 && height == 0 ? LR_DEFAULTSIZE | LR_SHARED : LR_SHARED;
  return static_cast<HICON>(
      LoadImageA(GetModuleHandleA(nullptr), "MAINICON", IMAGE_ICON, width, height, flags));
}

bool HandleButtonKey(const Form& form, const MSG& message) {
  if (message.message != WM_KEYDOWN || message.wParam != VK_RETURN) return false;
  const std::vector<Button*>& buttons = form.native().buttons;
  const auto focused = std::find_if(buttons.begin(), buttons.end(), [&message](Button* button) {
    return button->native().hwnd == message.hwnd;
  });
  if (focused == buttons.end()) return false;
  (*focused)->Click();
  return true;
}

// Memo

Memo::Memo(Form& owner, const MemoStyle& style) : native_(new Native) {
  DWORD edit_style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | ES_MULTILINE | ES_LEFT;
  if (style.read_only) edit_style |= ES_READONLY;
  if (!style.word_wrap) edit_style |= ES_AUTOHSCROLL;  // a multi-line EDIT wraps without it
  if (style.scroll_bars) edit_style |= WS_VSCROLL | WS_HSCROLL;
  if (style.tab_stop) edit_style |= WS_TABSTOP;
  const Bounds& b = style.bounds;
  const int dpi = owner.native().dpi;
  native_->hwnd = CreateWindowExA(WS_EX_CLIENTEDGE, "EDIT", "", edit_style, Scaled(b.left, dpi),
                                  Scaled(b.top, dpi), Scaled(b.width, dpi), Scaled(b.height, dpi),
                                  owner.native().hwnd,
                                  reinterpret_cast<HMENU>(static_cast<INT_PTR>(kFirstControlId)),
                                  GetModuleHandleA(nullptr), nullptr);
  // A window without its text box is no window of ours: the error ends the program.
  if (native_->hwnd == nullptr) RaiseLastOSError();
  SetWindowLongPtrA(native_->hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  native_->font_color = style.font_color;
  SetColor(native_->color);
  SetControlFont(native_->hwnd, native_->font, style.font);
  native_->edit_proc = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(native_->hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(MemoProc)));
}

Memo::~Memo() {
  SetWindowLongPtrA(native_->hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(native_->edit_proc));
  DestroyWindow(native_->hwnd);
  if (native_->font != nullptr) DeleteObject(native_->font);
  if (native_->background != nullptr) DeleteObject(native_->background);
}

void Memo::SetColor(pixels::Rgb color) {
  HBRUSH brush = CreateSolidBrush(RGB(color.red, color.green, color.blue));
  if (native_->background != nullptr) DeleteObject(native_->background);
  native_->background = brush;
  native_->color = color;
  InvalidateRect(native_->hwnd, nullptr, TRUE);
}

pixels::Rgb Memo::Color() const {
  return native_->color;
}

void Memo::SetFont(const FontSpec& font) {
  SetControlFont(native_->hwnd, native_->font, font);
}

FontSpec Memo::Font() const {
  return DescribeFont(reinterpret_cast<HFONT>(SendMessageA(native_->hwnd, WM_GETFONT, 0, 0)));
}

void Memo::SetLines(const std::vector<std::string>& lines) {
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += "\r\n";
    text += lines[i];
  }
  SetWindowTextA(native_->hwnd, text.c_str());
}

std::vector<std::string> Memo::Lines() const {
  const std::string text = WindowText(native_->hwnd);
  std::vector<std::string> lines;
  if (text.empty()) return lines;
  for (std::size_t at = 0;;) {
    const std::size_t end = text.find("\r\n", at);
    lines.push_back(text.substr(at, end - at));
    if (end == std::string::npos) break;
    at = end + 2;
  }
  return lines;
}

// Button

Button::Button(Form& owner, const ButtonStyle& style) : native_(new Native) {
  const Bounds& b = style.bounds;
  const int dpi = owner.native().dpi;
  static int next_id = kFirstControlId + 1;
  native_->hwnd = CreateWindowExA(
      0, "BUTTON", style.caption.c_str(),
      WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_CLIPSIBLINGS | BS_PUSHBUTTON, Scaled(b.left, dpi),
      Scaled(b.top, dpi), Scaled(b.width, dpi), Scaled(b.height, dpi), owner.native().hwnd,
      reinterpret_cast<HMENU>(static_cast<INT_PTR>(next_id++)), GetModuleHandleA(nullptr), nullptr);
  if (native_->hwnd == nullptr) RaiseLastOSError();
  SetWindowLongPtrA(native_->hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

Button::~Button() {
  DestroyWindow(native_->hwnd);
}

void Button::SetCaption(const std::string& caption) {
  SetWindowTextA(native_->hwnd, caption.c_str());
}
std::string Button::Caption() const {
  return WindowText(native_->hwnd);
}
void Button::SetEnabled(bool enabled) {
  EnableWindow(native_->hwnd, enabled ? TRUE : FALSE);
}
bool Button::Enabled() const {
  return IsWindowEnabled(native_->hwnd) != FALSE;
}

void Button::Click() {
  if (Enabled()) SendMessageA(native_->hwnd, BM_CLICK, 0, 0);
}

// Form

Form::Form(const FormStyle& style) : native_(new Native) {
  RegisterFormClass();
  native_->dpi = ScreenPixelsPerInch();
  RECT frame = {0, 0, Scaled(style.client_width, native_->dpi),
                Scaled(style.client_height, native_->dpi)};
  AdjustWindowRectEx(&frame, kFormStyle, FALSE, 0);
  // Made where Show puts it: under Wine, moving the frame before it is first shown cost
  // the start a tenth of the time the bare window takes to appear.
  const int width = frame.right - frame.left, height = frame.bottom - frame.top;
  const POINT at = CentredOnScreen(width, height);
  native_->hwnd =
      CreateWindowExA(0, kFormClass, style.caption.c_str(), kFormStyle, at.x, at.y, width, height,
                      nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
  if (native_->hwnd == nullptr) RaiseLastOSError();
  SetWindowLongPtrA(native_->hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  // The class's icons, named for the window too: the task bar and task switcher ask
  // the window for them.
  const auto class_icon = [this](int index) {
    return static_cast<LPARAM>(GetClassLongPtrA(native_->hwnd, index));
  };
  SendMessageA(native_->hwnd, WM_SETICON, ICON_BIG, class_icon(GCLP_HICON));
  SendMessageA(native_->hwnd, WM_SETICON, ICON_SMALL, class_icon(GCLP_HICONSM));
  font_ = style.font;
}

Form::~Form() {
  controls_.clear();
  DestroyWindow(native_->hwnd);
  if (native_->font != nullptr) DeleteObject(native_->font);
}

int Form::PixelsPerInch() const {
  return native_->dpi;
}

void Form::Added(Memo& memo) {
  SetWindowPos(memo.native().hwnd, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

void Form::Added(Button& button) {
  native_->buttons.push_back(&button);
  // The buttons share the form's font: one font made, not one for each.
  if (native_->font == nullptr) native_->font = MakeFont(font_);
  SendMessageA(button.native().hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(native_->font), TRUE);
  // Tab follows the order of the children from the top: the buttons in tab order, all
  // of them above the text box they lie on. They are kept so from the first one on, so
  // the new one goes just below the one before it in tab order, or on top.
  HWND above = HWND_TOP;
  for (const TabStop& stop : tab_stops_) {
    if (stop.button == &button) break;
    above = stop.button->native().hwnd;
  }
  SetWindowPos(button.native().hwnd, above, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

void Form::Show() {
  HWND hwnd = native_->hwnd;
  if (!IsWindowVisible(hwnd)) {
    // Centred on the screen as it is now; the frame was made there, so it moves only
    // when the screen or the frame has changed since.
    RECT frame;
    GetWindowRect(hwnd, &frame);
    const POINT at = CentredOnScreen(frame.right - frame.left, frame.bottom - frame.top);
    if (at.x != frame.left || at.y != frame.top)
      SetWindowPos(hwnd, nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  }
  ShowWindow(hwnd, SW_SHOW);
  UpdateWindow(hwnd);
  if (!tab_stops_.empty()) SetFocus(tab_stops_.front().button->native().hwnd);
}

void Form::Close() {
  SendMessageA(native_->hwnd, WM_CLOSE, 0, 0);
}

}  // namespace platform
