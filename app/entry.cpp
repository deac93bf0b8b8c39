#include "app/entry.h"

#include "distribution/test.h"
#include "platform/application.h"
#include "platform/command_line.h"
#include "platform/error_box.h"
#include "platform/exception.h"
#include "platform/module_info.h"
#include "position/generate.h"
#include "window/main.h"

namespace app {
namespace {

int FailWith(const std::string& class_name, const void* raise_address, const std::string& message) {
  platform::ShowErrorBox("Application Error",
                         ErrorBoxText(class_name, platform::ModuleFileName(),
                                      platform::ImageOffset(raise_address), message));
  return 1;
}

}  // namespace

int Run(int argc, char** argv) {
  // Module initialisation in the program's order: Generate, Test, Main. Only Generate
  // has work to do.
  Generate::Initialize();

  // The toolkit needs its application object before any box can be shown; it shows
  // nothing until the main window runs, so nothing appears while the test runs.
  platform::Application application(argc, argv);
  try {
    if (AsksForTest(platform::FirstArgument(argc, argv))) Test::RunTest();
  } catch (const platform::Exception& e) {
    return FailWith(e.ClassName(), e.RaiseAddress(), e.what());
  } catch (const std::exception& e) {
    return FailWith("Exception", nullptr, e.what());
  }
  application.Initialize();
  application.CreateForm(Main::frmMain);
  application.Run();
  return 0;
}

}  // namespace app
