#pragma once

#include <exception>
#include <functional>

#include "platform/kit/object.h"

// Where every event handler runs: an error escaping one is shown in an error box, so
// that it never ends the program nor crosses a toolkit's frames. It lies under the
// window parts and the application object alike, which both fire events, so neither
// has to reach the other for it.
namespace platform {

// Runs an event handler; an error escaping it is shown in an error box.
void HandleEvent(const std::function<void()>& handler);

// Runs the event's handler, if one is set, for `sender`, as HandleEvent does.
void Fire(const NotifyEvent& event, Object& sender);

void ShowException(const std::exception& error);

}  // namespace platform
