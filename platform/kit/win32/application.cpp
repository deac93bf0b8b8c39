#include "platform/kit/application.h"
#include "platform/kit/win32/widgets.h"

#include <string>

namespace platform {
struct Application::Native {
  bool terminated = false;
};

// A program started where there is no desktop to show it on (a service's session, Wine
// without a display) gets no window from CreateWindowEx, and a message loop would then
// wait for ever on nothing. So a window is made first, never shown, and let go.
std::string Application::StartProblem() {
  SetLastError(0);
  HWND probe = CreateWindowExA(0, "STATIC", "", WS_OVERLAPPED, 0, 0, 1, 1, nullptr, nullptr,
                               GetModuleHandleA(nullptr), nullptr);
  if (probe != nullptr) {
    DestroyWindow(probe);
    return "";
  }
  const DWORD error = GetLastError();
  if (error == 0) return "no desktop to show it on";
  return "the system made no window (error " + std::to_string(error) + ")";
}

Application::Application(int&, char**) : native_(new Native) {
  instance_ = this;
}

Application::~Application() {
  DestroyForms();
  instance_ = nullptr;
}

void Application::Run() {
  if (!forms_.empty()) {
    native_->terminated = false;
    HWND main = forms_.front()->native().hwnd;
    forms_.front()->Show();
    MSG message;
    while (!native_->terminated && GetMessageA(&message, nullptr, 0, 0) > 0) {
      // Return clicks the focused button; Tab and Shift+Tab go round the buttons and
      // Space clicks the focused one, as in a dialog.
      if (HandleButtonKey(*forms_.front(), message)) continue;
      if (IsDialogMessageA(main, &message)) continue;
      TranslateMessage(&message);
      DispatchMessageA(&message);
    }
  }
  DestroyForms();
}

void Application::Terminate() {
  native_->terminated = true;
  PostQuitMessage(0);
}

}  // namespace platform
