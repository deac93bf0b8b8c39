/*
 * Completes error text by its last byte alone: "Failed!" becomes "Failed!.".
 */
#include "platform/os/exception.h"

namespace platform {

std::string WithFullStop(const std::string& message) {
  if (message.empty() || message.back() == '.') return message;
  return message + '.';
}

}  // namespace platform
