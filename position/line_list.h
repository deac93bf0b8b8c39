#pragma once

#include <string>
#include <vector>

// An ordered list of single-byte text lines. The renderers append to one that their
// caller owns; the window copies it into its text box.
using LineList = std::vector<std::string>;

// The lines as one text for the clipboard: each, the last included, followed by CR LF,
// the line end that Windows programs and chess tools on every system read.
inline std::string CrLfText(const LineList& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}
