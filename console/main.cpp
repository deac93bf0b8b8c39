#include <string>
#include <vector>

#include "console/output.h"
#include "console/run.h"
#include "platform/os/command_line.h"

// On Windows only wmain receives the words as typed; main's would be the ANSI code
// page's look-alikes (a fullwidth digit as a digit).
#ifdef _WIN32
int wmain(int argc, wchar_t** argv) {
#else
int main(int argc, char** argv) {
#endif
  positions::StandardSink out(positions::StandardSink::Stream::Output);
  positions::StandardSink err(positions::StandardSink::Stream::Error);
  std::vector<std::string> arguments;
  for (int i = 1; i < argc; ++i) {
    auto word = platform::ArgumentUtf8(argv[i]);
    if (!word) return positions::RefuseNonUnicode(i, err);
    arguments.push_back(std::move(*word));
  }
  return positions::Run(arguments, out, err);
}
