#include <QApplication>

#include "platform/kit/application.h"
#include "platform/kit/qt/display_probe.h"

namespace platform {

struct Application::Native {
  QApplication application;
  Native(int& argc, char** argv) : application(argc, argv) {}
};

std::string Application::StartProblem() {
  return DisplayProblem();
}

// Qt reaches its display in the application object's constructor, after StartProblem
// said it can: a form it does not make is no matter of where the program runs.
std::string Application::WindowProblem() {
  return "";
}

Application::Application(int& argc, char** argv) : native_(new Native(argc, argv)) {
  ReleaseDisplayProbe();  // the toolkit is connected now
  // The main form ends the program when it closes, not the last window: an error box
  // closed before the main form shows must not end anything.
  QApplication::setQuitOnLastWindowClosed(false);
  instance_ = this;
}

Application::~Application() {
  DestroyForms();
  instance_ = nullptr;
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

}  // namespace platform
