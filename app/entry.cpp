#include "app/entry.h"

#include <exception>
#include <string>

#include "distribution/test.h"
#include "platform/kit/application.h"
#include "platform/kit/desktop.h"
#include "platform/os/command_line.h"
#include "platform/os/exception.h"
#include "platform/os/line_ends.h"
#include "platform/os/module_info.h"
#include "platform/os/standard_output.h"
#include "position/generate.h"
#include "window/frm_main.h"

namespace app {
namespace {

// Text for standard error, its lines ended as the system's text lines are, and onto a
// Windows console as characters, since it can hold the system's words in the user's
// language. Standard error may be closed or full; there is no one left to tell then.
void PrintToStandardError(const std::string& text) {
  const std::string native = platform::SystemLineEnds(text);
  platform::WriteStandard(platform::StandardError(), native.data(), native.size());
}

// The line that says why no window can open, for standard error.
std::string CannotOpenWindow(const std::string& problem) {
  return platform::ModuleFileName() + ": cannot open the window: " + problem + "\n";
}

// The outermost error box's two lines for an error that reached the entry.
std::string FailureText(const std::exception& error) {
  if (const auto* raised = dynamic_cast<const platform::Exception*>(&error))
    return ErrorBoxText(raised->ClassName(), platform::ModuleFileName(),
                        platform::ImageOffset(raised->RaiseAddress()), raised->what());
  return ErrorBoxText("Exception", platform::ModuleFileName(), platform::ImageOffset(nullptr),
                      error.what());
}

// The box, or its lines on standard error where it cannot be shown; the exit code.
int Fail(const std::string& failure) {
  if (!platform::ShowErrorBox("Application Error", failure)) PrintToStandardError(failure);
  return 1;
}

}  // namespace

int Run(int argc, char** argv) {
  // Module initialisation in the program's order: Generate, Test, Main. Only Generate
  // has work to do.
  Generate::Initialize();

  const std::string argument = platform::FirstArgument(argc, argv);

  // The test comes first and needs no toolkit; the toolkit is started only once the
  // error box or the window needs it, so a missing display cannot keep the report from
  // being written.
  std::string failure;
  try {
    if (AsksForTest(argument)) Test::RunTest();
  } catch (const std::exception& e) {
    failure = FailureText(e);
  }

  // Without a display the toolkit cannot start (and may end the process trying), so
  // what the user would have seen goes to standard error: the error box's lines, or
  // the reason the window cannot open.
  if (const std::string problem = platform::Application::StartProblem(); !problem.empty()) {
    PrintToStandardError(failure.empty() ? CannotOpenWindow(problem) : failure);
    return 1;
  }

  // The toolkit is given no arguments of the user's: the program has no options, and
  // the toolkit's own (such as -reverse) would otherwise be taken out of the command line.
  char program[] = "quorvale";
  int toolkit_argc = 1;
  char* toolkit_argv[] = {argc > 0 && argv[0] != nullptr ? argv[0] : program, nullptr};
  platform::Application application(toolkit_argc, toolkit_argv);
  if (!failure.empty()) return Fail(failure);
  application.Initialize();
  // A window the system would not make ends the program here, never with a window
  // short of its controls: for want of a desktop with the same line as above, for any
  // other cause with the error box.
  try {
    application.CreateForm(Main::frmMain);
  } catch (const std::exception& e) {
    if (const std::string problem = platform::Application::WindowProblem(); !problem.empty()) {
      PrintToStandardError(CannotOpenWindow(problem));
      return 1;
    }
    return Fail(FailureText(e));
  }
  application.Run();
  return 0;
}

}  // namespace app
