#pragma once

#include <string>
#include <string_view>

// The program's texts end their lines as suits where they were made: messages and help
// with LF, the error box's lines with CR LF. Text that leaves the program as a stream of
// lines (standard output or error, a label of the toolkit) ends its lines as the
// system's text files do instead, and this is the one place that turns it so.
namespace platform {

// The text with each line end in it, LF or CR LF, written as the system's (kLineEnd);
// every other byte, a CR before no LF too, stays as it is.
std::string SystemLineEnds(std::string_view text);

}  // namespace platform
