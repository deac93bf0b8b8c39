/*
 * Formats the error box's two lines from an error's details and compares the first argument, once
 * upper-cased, with one word.
 */
#include <cinttypes>
#include <cstdio>

#include "app/entry.h"
#include "platform/os/command_line.h"
#include "platform/os/exception.h"

namespace app {

std::string ErrorBoxText(const std::string& class_name, const std::string& module,
                         std::uintptr_t image_offset, const std::string& message) {
  // Two hex digits a byte plus the final null; 0x1A2B prints as 00001A2B.
  char address[2 * sizeof(std::uintptr_t) + 1];
  std::snprintf(address, sizeof address, "%08" PRIXPTR, image_offset);
  return "Exception " + class_name + " in module " + module + " at " + address + ".\r\n" +
         platform::WithFullStop(message) + "\r\n";
}

bool AsksForTest(const std::string& first_argument) {
  return platform::UpperCaseAscii(first_argument) == "TEST";
}

}  // namespace app
