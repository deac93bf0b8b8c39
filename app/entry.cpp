#include "app/entry.h"

#include "distribution/test.h"
#include "platform/kit/application.h"
#include "platform/kit/desktop.h"
#include "platform/os/command_line.h"
#include "platform/os/exception.h"
#include "platform/os/module_info.h"
#include "position/generate.h"
#include "window/frm_main.h"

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

  const std::string argument = platform::FirstArgument(argc, argv);

  // The toolkit needs its application object before any box can be shown; it shows
  // nothing until the main window runs, so nothing appears while the test runs. It is
  // given no arguments of the user's: the program has no options, and the toolkit's
  // own (such as -reverse) would otherwise be taken out of the command line.
  char program[] = "quorvale";
  int toolkit_argc = 1;
  char* toolkit_argv[] = {argc > 0 && argv[0] != nullptr ? argv[0] : program, nullptr};
  platform::Application application(toolkit_argc, toolkit_argv);
  try {
    if (AsksForTest(argument)) Test::RunTest();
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
