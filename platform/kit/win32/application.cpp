#include "platform/kit/application.h"
#include "platform/kit/win32/widgets.h"

namespace platform {
struct Application::Native {
  bool terminated = false;
};

// A Windows program always has a desktop to show its windows on.
std::string Application::StartProblem() {
  return "";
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
