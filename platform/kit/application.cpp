#include "platform/kit/application.h"

#include "platform/kit/event.h"

// What the application object does the same on every platform; the message loop and
// the toolkit's own object are in the platform's file.
namespace platform {

Application* Application::instance_ = nullptr;

Application& Application::Instance() {
  return *instance_;
}

void Application::Adopt(std::unique_ptr<Form> form) {
  Form& created = *form;
  forms_.push_back(std::move(form));
  Fire(created.OnCreate, created);
}

void Application::DestroyForms() {
  while (!forms_.empty()) {
    std::unique_ptr<Form> form = std::move(forms_.back());
    forms_.pop_back();
    Fire(form->OnDestroy, *form);
  }
}

void Application::FormClosed(Form& form) {
  if (!forms_.empty() && forms_.front().get() == &form) Terminate();
}

}  // namespace platform
