#include "platform/kit/picture_window.h"

#include <algorithm>
#include <utility>

#include "platform/kit/win32/system_error.h"
#include "platform/kit/win32/widgets.h"

namespace platform {

// The window's state beside its handle: the picture drawn for the client area's size,
// as the 32-bit rows the screen takes, and the frame it had before full screen.
struct PictureWindow::Native {
  HWND hwnd = nullptr;
  PictureDrawer drawer;
  int dpi = 96;
  int min_width = 0, min_height = 0;  // the client area's, in screen pixels
  HBRUSH background = nullptr;
  std::string title, description;
  bool dirty = true;
  int drawn_width = 0, drawn_height = 0;  // the client area the picture is for
  int picture_width = 0, picture_height = 0;
  std::vector<std::uint32_t> bgrx;  // rows from the top
  bool placed = false;              // shown once, beside its owner
  bool full_screen = false;
  LONG_PTR framed_style = 0;
  WINDOWPLACEMENT framed{};
};

namespace {

constexpr wchar_t kPictureClass[] = L"QuorvalePicture";
constexpr DWORD kPictureStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;

PictureWindow* Owner(HWND hwnd) {
  return reinterpret_cast<PictureWindow*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
}

void Paint(PictureWindow::Native& native, HDC dc) {
  RECT client;
  GetClientRect(native.hwnd, &client);
  const int width = client.right, height = client.bottom;
  if (native.dirty || width != native.drawn_width || height != native.drawn_height) {
    const pixels::Picture picture = native.drawer(width, height, native.dpi);
    native.bgrx.resize(static_cast<std::size_t>(picture.width) * picture.height);
    for (std::size_t i = 0; i < native.bgrx.size(); ++i) {
      const std::uint8_t* p = &picture.rgb[i * 3];
      native.bgrx[i] =
          static_cast<std::uint32_t>(p[0]) << 16 | static_cast<std::uint32_t>(p[1]) << 8 | p[2];
    }
    native.picture_width = picture.width;
    native.picture_height = picture.height;
    native.drawn_width = width;
    native.drawn_height = height;
    native.dirty = false;
  }
  const int left = (width - native.picture_width) / 2;
  const int top = (height - native.picture_height) / 2;
  // The background only where the picture is not, so that a resize does not flicker.
  const RECT bands[] = {
      {0, 0, width, std::max(top, 0)},
      {0, top + native.picture_height, width, height},
      {0, top, std::max(left, 0), top + native.picture_height},
      {left + native.picture_width, top, width, top + native.picture_height},
  };
  for (const RECT& band : bands)
    if (band.right > band.left && band.bottom > band.top) FillRect(dc, &band, native.background);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = native.picture_width;
  info.bmiHeader.biHeight = -native.picture_height;  // top-down
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  SetDIBitsToDevice(dc, left, top, static_cast<DWORD>(native.picture_width),
                    static_cast<DWORD>(native.picture_height), 0, 0, 0,
                    static_cast<UINT>(native.picture_height), native.bgrx.data(), &info,
                    DIB_RGB_COLORS);
}

LRESULT CALLBACK PictureProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  PictureWindow* window = Owner(hwnd);
  if (window == nullptr) return DefWindowProcW(hwnd, message, wparam, lparam);
  PictureWindow::Native& native = window->native();
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(hwnd, &paint);
      Paint(native, dc);
      EndPaint(hwnd, &paint);
      return 0;
    }
    case WM_ERASEBKGND:
      return 1;  // painted whole in WM_PAINT
    case WM_SIZE:
      InvalidateRect(hwnd, nullptr, FALSE);
      return 0;
    case WM_GETMINMAXINFO: {
      RECT frame = {0, 0, native.min_width, native.min_height};
      AdjustWindowRectEx(&frame, kPictureStyle, FALSE, 0);
      auto* limits = reinterpret_cast<MINMAXINFO*>(lparam);
      limits->ptMinTrackSize = {frame.right - frame.left, frame.bottom - frame.top};
      return 0;
    }
    case WM_KEYDOWN:
      if (wparam == VK_F11) {
        window->KeyPressed(PictureWindowKey::F11);
        return 0;
      }
      if (wparam == VK_ESCAPE) {
        window->KeyPressed(PictureWindowKey::Escape);
        return 0;
      }
      break;
    case WM_CLOSE:
      // Hidden, not destroyed: the main window owns it and shows it again.
      window->Close();
      return 0;
  }
  return DefWindowProcW(hwnd, message, wparam, lparam);
}

void RegisterPictureClass() {
  static const bool registered = [] {
    HINSTANCE instance = GetModuleHandleA(nullptr);
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = PictureProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.hIcon = ProgramIcon(0, 0);
    if (wc.hIcon == nullptr) wc.hIcon = LoadIcon(nullptr, IDI_APPLICATION);
    wc.lpszClassName = kPictureClass;
    return RegisterClassExW(&wc) != 0;
  }();
  (void)registered;
}

}  // namespace

PictureWindow::PictureWindow(Form& owner, const PictureWindowStyle& style, PictureDrawer drawer)
    : native_(new Native) {
  RegisterPictureClass();
  Native& native = *native_;
  native.drawer = std::move(drawer);
  native.dpi = owner.PixelsPerInch();
  native.min_width = Scaled(style.min_client_width, native.dpi);
  native.min_height = Scaled(style.min_client_height, native.dpi);
  native.background =
      CreateSolidBrush(RGB(style.background.red, style.background.green, style.background.blue));
  RECT frame = {0, 0, Scaled(style.client_width, native.dpi),
                Scaled(style.client_height, native.dpi)};
  AdjustWindowRectEx(&frame, kPictureStyle, FALSE, 0);
  // Owned by the form: above it, and destroyed with it.
  native.hwnd = CreateWindowExW(0, kPictureClass, L"", kPictureStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                                frame.right - frame.left, frame.bottom - frame.top,
                                owner.native().hwnd, nullptr, GetModuleHandleA(nullptr), nullptr);
  if (native.hwnd == nullptr) RaiseLastOSError();
  SetWindowLongPtrA(native.hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

PictureWindow::~PictureWindow() {
  SetWindowLongPtrA(native_->hwnd, GWLP_USERDATA, 0);
  DestroyWindow(native_->hwnd);
  DeleteObject(native_->background);
}

void PictureWindow::SetTitle(const std::string& title) {
  native_->title = title;
  SetWindowTextW(native_->hwnd, Wide(title).c_str());
}

std::string PictureWindow::Title() const {
  return native_->title;
}

// Windows' screen readers read a top-level window by its title; it has no description.
void PictureWindow::SetDescription(const std::string& description) {
  native_->description = description;
}

std::string PictureWindow::Description() const {
  return native_->description;
}

void PictureWindow::Redraw() {
  native_->dirty = true;
  InvalidateRect(native_->hwnd, nullptr, FALSE);
}

namespace {

// The first showing puts it beside its owner, right of it where the screen has room,
// else left of it, so that the main window's box and buttons stay in reach.
void PlaceBesideOwner(HWND hwnd) {
  RECT own, frame;
  GetWindowRect(GetWindow(hwnd, GW_OWNER), &own);
  GetWindowRect(hwnd, &frame);
  const int width = frame.right - frame.left, height = frame.bottom - frame.top;
  const int screen_width = GetSystemMetrics(SM_CXSCREEN);
  const int screen_height = GetSystemMetrics(SM_CYSCREEN);
  int left = own.right;
  if (left + width > screen_width) left = own.left - width;
  if (left < 0) left = std::max(0, screen_width - width);
  const int top = std::max(0, std::min<int>(own.top, screen_height - height));
  SetWindowPos(hwnd, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

void PictureWindow::Show() {
  HWND hwnd = native_->hwnd;
  if (!native_->placed) {
    PlaceBesideOwner(hwnd);
    native_->placed = true;
  }
  ShowWindow(hwnd, IsIconic(hwnd) ? SW_RESTORE : SW_SHOW);
  SetForegroundWindow(hwnd);
  SetFocus(hwnd);
}

bool PictureWindow::Visible() const {
  return IsWindowVisible(native_->hwnd) != FALSE;
}

void PictureWindow::Close() {
  ShowWindow(native_->hwnd, SW_HIDE);
}

// Full screen is a window without a frame over the whole of its monitor, as the
// system's own players make it; the frame and placement come back as they were.
void PictureWindow::SetFullScreen(bool full_screen) {
  Native& native = *native_;
  if (native.full_screen == full_screen) return;
  HWND hwnd = native.hwnd;
  if (full_screen) {
    native.framed_style = GetWindowLongPtrA(hwnd, GWL_STYLE);
    native.framed.length = sizeof native.framed;
    GetWindowPlacement(hwnd, &native.framed);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoA(MonitorFromWindow(hwnd, MONITOR_DEFAULTTONEAREST), &monitor);
    SetWindowLongPtrA(hwnd, GWL_STYLE, native.framed_style & ~WS_OVERLAPPEDWINDOW);
    const RECT& area = monitor.rcMonitor;
    SetWindowPos(hwnd, HWND_TOP, area.left, area.top, area.right - area.left,
                 area.bottom - area.top, SWP_FRAMECHANGED | SWP_SHOWWINDOW);
  } else {
    SetWindowLongPtrA(hwnd, GWL_STYLE, native.framed_style);
    SetWindowPlacement(hwnd, &native.framed);
    SetWindowPos(hwnd, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED | SWP_SHOWWINDOW);
  }
  native.full_screen = full_screen;
}

bool PictureWindow::FullScreen() const {
  return native_->full_screen;
}

}  // namespace platform
