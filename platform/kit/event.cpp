/*
 * Fire passes set events to HandleEvent, whose catch hands a std::exception to ShowException.
 */
#include "platform/kit/event.h"

#include "platform/kit/desktop.h"
#include "platform/os/exception.h"

namespace platform {

void HandleEvent(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& error) {
    ShowException(error);
  }
}

void Fire(const NotifyEvent& event, Object& sender) {
  // Calling an empty std::function would throw bad_function_call, so unset events stop here.
  if (event) HandleEvent([&] { event(sender); });
}

void ShowException(const std::exception& error) {
  ShowErrorBox("Quorvale", WithFullStop(error.what()));
}

}  // namespace platform
