/*
 * Owns the program's forms on Qt and runs its event loop. Adopted forms are kept in creation
 * order; Run shows the first and stays in the loop until that form's closing, or Terminate, quits
 * it. The forms are then destroyed, newest first, and an exception leaving a creation or
 * destruction handler ends in an error box.
 */
#include <QApplication>

#include "platform/application.h"
#include "platform/error_box.h"
#include "platform/exception.h"

namespace platform {
namespace {
Application* instance = nullptr;
}

struct Application::Native {
  QApplication application;
  // QApplication keeps the reference to argc, so the caller's variable must outlive this object.
  Native(int& argc, char** argv) : application(argc, argv) {}
};

Application::Application(int& argc, char** argv) : native_(new Native(argc, argv)) {
  // The main form ends the program when it closes, not the last window: an error box
  // closed before the main form shows must not end anything.
  QApplication::setQuitOnLastWindowClosed(false);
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
  // The form is in the list by now, so it stays owned even when OnCreate throws.
  HandleEvent([&created] {
    if (created.OnCreate) created.OnCreate(created);
  });
}

void Application::Run() {
  if (!forms_.empty()) {
    forms_.front()->Show();
    QApplication::exec();
  }
  DestroyForms();
}

void Application::Terminate() {
  QApplication::quit();
}

void Application::DestroyForms() {
  while (!forms_.empty()) {
    std::unique_ptr<Form> form = std::move(forms_.back());
    // Off the list before OnDestroy runs, so a nested or later DestroyForms cannot reach the same
    // form twice.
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
