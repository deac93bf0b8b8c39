#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/kit/widgets.h"

// The toolkit's application object: it owns the forms and runs the message loop; their
// events run through HandleEvent (event.h), so an error in one never ends the program.
namespace platform {

class Application {
 public:
  Application(int& argc, char** argv);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  static Application& Instance();

  // What keeps the toolkit from starting in this environment (no display it can
  // reach), as a few words for a message, or "" when it can start. Asked before the
  // application object is made, because a toolkit that cannot open its display may end
  // the process in the constructor.
  static std::string StartProblem();

  // Why the system made no window for a form, when the cause is where the program runs
  // (no desktop to show it on), worded as StartProblem words it; "" when it is some
  // other failure of the system's, which the error box then shows. Asked only after a
  // form could not be made, so a toolkit that can tell only by making a window spends
  // that window on the failure, not on every start.
  static std::string WindowProblem();

  // The toolkit is ready from construction on; this step shows nothing.
  void Initialize() {}

  // Creates a form of class T and stores it in `reference`; the first form created is
  // the main form. An error from the form's OnCreate is shown, not passed on.
  template <typename T>
  void CreateForm(T*& reference) {
    auto form = std::make_unique<T>();
    reference = form.get();
    Adopt(std::move(form));
  }

  // Shows the main form and dispatches messages until the application terminates,
  // then destroys the forms (each one's OnDestroy runs once).
  void Run();
  void Terminate();
  void DestroyForms();

  // Called by a form that was closed.
  void FormClosed(Form& form);

 private:
  void Adopt(std::unique_ptr<Form> form);

  static Application* instance_;
  struct Native;
  std::unique_ptr<Native> native_;
  std::vector<std::unique_ptr<Form>> forms_;
};

}  // namespace platform
