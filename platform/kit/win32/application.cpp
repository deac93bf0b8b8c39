#include "platform/kit/application.h"
#include "platform/kit/win32/widgets.h"

#include <string>

namespace platform {
struct Application::Native {
  bool terminated = false;
};

// A program started where there is no desktop to show it on (a service's session, Wine
// without a display) gets no window from CreateWindowEx, and nothing short of making
// one tells: the system's other calls answer as on a desktop. The form's own creation
// is that test, and a form that was not made raises an error; only then is a window
// made here, never shown, and let go, to tell the missing desktop from other causes.
// A window made first on every start, only to be let go, would cost a start a good
// part of what its form costs.
std::string Application::StartProblem() {
  return "";
}

std::string Application::WindowProblem() {
  SetLastError(0);
  HWND probe = CreateWindowExA(0, "STATIC", "", WS_OVERLAPPED, 0, 0, 1, 1, nullptr, nullptr,
                               GetModuleHandleA(nullptr), nullptr);
  if (probe != nullptr) {
    DestroyWindow(probe);
    return "";
  }
  // Without a desktop the system refuses the window without saying why; any error it
  // names is the form's error too, which the error box shows.
  return GetLastError() == 0 ? "no desktop to show it on" : "";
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
