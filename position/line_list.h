#pragma once

#include <string>
#include <vector>

// An ordered list of single-byte text lines. The renderers append to one that their
// caller owns; the window copies it into its text box and, for the clipboard, joins
// the lines with CR LF after each.
using LineList = std::vector<std::string>;
