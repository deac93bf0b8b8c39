/*
 * Copies text byte by byte, putting the system's line end in place of each LF or CR LF.
 */
#include "platform/os/line_ends.h"

#include "platform/os/standard_output.h"

namespace platform {

std::string SystemLineEnds(std::string_view text) {
  std::string native;
  native.reserve(text.size());
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] == '\n') {
      native += kLineEnd;
    } else if (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n') {
      native += kLineEnd;
      // Steps over the LF of the pair, which would otherwise add a second line end.
      ++at;
    } else {
      native += text[at];
    }
  }
  return native;
}

}  // namespace platform
