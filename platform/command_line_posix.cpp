/*
 * Returns the first non-empty argument after the program name, else "".
 */
#include "platform/command_line.h"

namespace platform {

std::string FirstArgument(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (argv[i][0] != '\0') return argv[i];
  return "";
}

}  // namespace platform
