#pragma once

#include <string>
#include <vector>

// Where the main window's buttons are, for clicking them from outside, and how its
// copied text splits into lines.
namespace e2e {

inline constexpr int kButtonsY = 481 + 12;  // the middle of the button row
inline constexpr int kNextX = 30 + 37, kSwitchX = 122 + 37, kCopyX = 215 + 37, kExitX = 347 + 37;

// The lines of a text whose every line ends with CR LF; a last line without one shows
// as a line saying so.
inline std::vector<std::string> CrLfLines(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = text.find("\r\n", at);
    if (end == std::string::npos) {
      lines.push_back("<no CR LF after the last line: " + text.substr(at) + ">");
      break;
    }
    lines.push_back(text.substr(at, end - at));
    at = end + 2;
  }
  return lines;
}

}  // namespace e2e
