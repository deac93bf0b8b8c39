#include <QApplication>
#include <memory>

#include "platform/application.h"

namespace platform {
namespace {
std::unique_ptr<QApplication> qt_application;
}

Application::Application(int& argc, char** argv) {
  qt_application = std::make_unique<QApplication>(argc, argv);
}

Application::~Application() { qt_application.reset(); }

}  // namespace platform
