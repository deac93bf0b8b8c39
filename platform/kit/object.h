#pragma once

#include <functional>

// The sender of an event. Handlers receive it and pass it on when they call one another;
// none of them looks at it.
namespace platform {

class Object {
 public:
  virtual ~Object() = default;
};

using NotifyEvent = std::function<void(Object& sender)>;

}  // namespace platform
