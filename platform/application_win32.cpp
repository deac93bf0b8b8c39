/*
 * Owns the program's forms on Windows and pumps the thread's messages. Run shows the first adopted
 * form and dispatches until Terminate sets the shared flag, which FormClosed brings about for that
 * form alone. The forms are then destroyed from the last adopted to the first, with handler
 * exceptions shown in a box.
 */
#include "platform/application.h"
#include "platform/error_box.h"
#include "platform/exception.h"
#include "platform/widgets_win32.h"

namespace platform {
namespace {
Application* instance = nullptr;
}

struct Application::Native {
  bool terminated = false;
};

Application::Application(int&, char**) : native_(new Native) {
  instance = this;
}

Application::~Application() {
  DestroyForms();
  instance = nullptr;
}

Application& Application::Instance() {
  return *instance;
}

void Application::Adopt(std::unique_ptr<Form> form) {
  Form& created = *form;
  forms_.push_back(std::move(form));
  HandleEvent([&created] {
    if (created.OnCreate) created.OnCreate(created);
  });
}

void Application::Run() {
  if (!forms_.empty()) {
    // Only the flag is reset: a WM_QUIT posted by an earlier Terminate still ends the loop when it
    // is fetched.
    native_->terminated = false;
    HWND main = forms_.front()->native().hwnd;
    forms_.front()->Show();
    MSG message;
    // GetMessageA returns 0 for WM_QUIT and -1 on an error, so the test is for above 0, not for
    // nonzero.
    while (!native_->terminated && GetMessageA(&message, nullptr, 0, 0) > 0) {
      // Tab and Shift+Tab go round the buttons, as in a dialog.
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

void Application::DestroyForms() {
  while (!forms_.empty()) {
    std::unique_ptr<Form> form = std::move(forms_.back());
    // Taken off first, so the destructor's call after Run finds an empty list and no OnDestroy
    // runs twice.
    forms_.pop_back();
    HandleEvent([&form] {
      if (form->OnDestroy) form->OnDestroy(*form);
    });
  }
}

void Application::FormClosed(Form& form) {
  if (!forms_.empty() && forms_.front().get() == &form) Terminate();
}

void Application::HandleEvent(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& error) {
    ShowException(error);
  }
}

void Application::ShowException(const std::exception& error) {
  ShowErrorBox("Quorvale", WithFullStop(error.what()));
}

}  // namespace platform
