// The yardstick of the Windows build's start-up benchmark: a bare Win32 window with the
// same controls as Quorvale's, in the same places, with the same captions, styles and
// fonts, and nothing else (no window kit, no position, no font file, no icon of its
// own). bench/window_bench.sh times both side by side under Wine with
// quorvale_window_start.
#include <windows.h>

#include "window/frm_main_layout.h"

namespace {

// Without WS_THICKFRAME or WS_MAXIMIZEBOX the user cannot resize the form; WS_CLIPCHILDREN keeps
// its background painting off the controls.
constexpr DWORD kFormStyle =
    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
// The buttons take ids from 101 in array order, so Exit, the fourth, gets 104; reordering them
// must change this too.
constexpr int kExitId = 104;

// WinMain replaces this with the screen's value before its first call to Scaled or Font, which
// both read it.
int dpi = 96;

// Lengths are given for 96 dpi and MulDiv rounds to nearest: 45 at 144 dpi is 67.5, so 68.
int Scaled(int length) {
  return MulDiv(length, dpi, 96);
}

// A negative height asks for the character height without internal leading; 20 points at 96 dpi
// give -27.
HFONT Font(const char* face, int points, bool bold, bool fixed_pitch) {
  return CreateFontA(-MulDiv(points, dpi, 72), 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE,
                     FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                     DEFAULT_QUALITY,
                     fixed_pitch ? FIXED_PITCH | FF_MODERN : DEFAULT_PITCH | FF_DONTCARE, face);
}

// For a child window the menu parameter carries the control's id, which comes back in the low word
// of WM_COMMAND's wparam.
HWND Child(HWND parent, const char* window_class, const char* text, DWORD style,
           const platform::Bounds& b, int id, DWORD ex_style = 0) {
  return CreateWindowExA(ex_style, window_class, text, WS_CHILD | WS_VISIBLE | style,
                         Scaled(b.left), Scaled(b.top), Scaled(b.width), Scaled(b.height), parent,
                         reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                         GetModuleHandleA(nullptr), nullptr);
}

LRESULT CALLBACK FormProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_COMMAND && LOWORD(wparam) == kExitId) {
    PostQuitMessage(0);
    return 0;
  }
  if (message == WM_CLOSE) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcA(hwnd, message, wparam, lparam);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  namespace layout = Main::layout;
  HDC screen = GetDC(nullptr);
  dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);

  WNDCLASSEXA wc{};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = FormProc;
  wc.hInstance = instance;
  wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
  wc.hIcon = LoadIcon(nullptr, IDI_APPLICATION);
  // A class brush may be a system colour index plus one, which keeps index 0 distinct from a null
  // brush.
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  wc.lpszClassName = "QuorvaleBareForm";
  RegisterClassExA(&wc);

  RECT frame = {0, 0, Scaled(layout::kClientWidth), Scaled(layout::kClientHeight)};
  // CreateWindowExA takes the outer size, so the client rectangle is grown by the border and
  // caption; left and top turn negative, hence the subtractions below.
  AdjustWindowRectEx(&frame, kFormStyle, FALSE, 0);
  // The name the benchmark waits for.
  HWND form = CreateWindowExA(0, wc.lpszClassName, " Quorvale", kFormStyle, CW_USEDEFAULT,
                              CW_USEDEFAULT, frame.right - frame.left, frame.bottom - frame.top,
                              nullptr, nullptr, instance, nullptr);

  HWND box = Child(form, "EDIT", "",
                   WS_CLIPSIBLINGS | ES_MULTILINE | ES_LEFT | ES_READONLY | ES_AUTOHSCROLL,
                   layout::kDiagramBox, 100, WS_EX_CLIENTEDGE);
  SendMessageA(box, WM_SETFONT,
               reinterpret_cast<WPARAM>(Font("Courier New", 20, true, /*fixed_pitch=*/true)), TRUE);
  SetWindowTextA(box, "White: Ke1 Qd1 Ra1 Rh1\r\nBlack: Ke8 Qd8 Ra8 Rh8\r\nRNBQKBNR\r\nrnbqkbnr");

  const struct {
    platform::Bounds bounds;
    const char* caption;
  } buttons[] = {{layout::kNextButton, "Next pos."},
                 {layout::kSwitchButton, "Text"},
                 {layout::kCopyButton, "Copy"},
                 {layout::kExitButton, "Exit"}};
  // The four buttons share this font; WM_SETFONT does not hand over ownership, so the handle must
  // stay valid while they use it.
  HFONT button_font = Font("MS Sans Serif", 8, false, false);
  int id = 101;
  for (const auto& button : buttons) {
    HWND hwnd = Child(form, "BUTTON", button.caption, WS_TABSTOP | WS_CLIPSIBLINGS | BS_PUSHBUTTON,
                      button.bounds, id++);
    SendMessageA(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(button_font), TRUE);
    // Raising each button in turn leaves Exit, the last, uppermost, and Tab follows that Z order.
    SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  }

  ShowWindow(form, SW_SHOW);
  UpdateWindow(form);
  MSG message;
  // WM_QUIT gives 0 and an error -1, so both end the loop.
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    // Handles keys such as Tab and dispatches what it processes, so such a message must not be
    // dispatched again.
    if (IsDialogMessageA(form, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  return 0;
}
