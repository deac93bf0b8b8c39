#include <windows.h>

#include "platform/command_line.h"

namespace platform {

// The C runtime's argv follows other quoting rules; the process's own command line is
// split here the way this program has always read it.
std::string FirstArgument(int, char**) {
  const std::vector<std::string> words = SplitCommandLine(::GetCommandLineA());
  return words.size() > 1 ? words[1] : "";
}

}  // namespace platform
