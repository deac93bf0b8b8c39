#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

// The error box's text is "Exception CLASS in module MODULE at ADDRESS.", a line end,
// the message and a line end again; the raise site's address, 8 upper-case hexadecimal
// digits, differs from build to build, so the cases compare everything else. By hand,
// not with <regex>, whose GCC 12 headers warn of themselves when the sanitizers build.
// The message, when the text is such a box's of CLASS in MODULE with one line of it.
inline std::optional<std::string> BoxMessage(std::string_view text, std::string_view exception,
                                             std::string_view module, std::string_view line_end) {
  const auto take = [&text](std::string_view part) {
    if (!text.starts_with(part)) return false;
    text.remove_prefix(part.size());
    return true;
  };
  constexpr std::size_t kDigits = 8;
  const auto hexadecimal = [&text] {
    if (text.size() < kDigits || !std::all_of(text.begin(), text.begin() + kDigits, [](char c) {
          return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
        }))
      return false;
    text.remove_prefix(kDigits);
    return true;
  };
  if (!(take("Exception ") && take(exception) && take(" in module ") && take(module) &&
        take(" at ") && hexadecimal() && take(".") && take(line_end) && text.ends_with(line_end)))
    return std::nullopt;
  text.remove_suffix(line_end.size());
  if (text.find_first_of("\r\n") != std::string_view::npos) return std::nullopt;
  return std::string(text);
}
