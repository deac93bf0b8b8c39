#pragma once

#include <stdexcept>
#include <string>

// The root of the errors the program raises on purpose. Besides its message it knows
// its class name and the code address it was raised from, because the outermost error
// box names both.
namespace platform {

class Exception : public std::runtime_error {
 public:
  explicit Exception(const std::string& message, const void* raise_address = nullptr)
      : std::runtime_error(message), raise_address_(raise_address) {}

  virtual const char* ClassName() const { return "Exception"; }
  const void* RaiseAddress() const { return raise_address_; }

 private:
  const void* raise_address_;
};

// The message as error boxes show it: with a full stop added unless it is empty or
// already ends with one.
std::string WithFullStop(const std::string& message);

}  // namespace platform
