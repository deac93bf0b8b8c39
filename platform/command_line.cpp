/*
 * Splits a command line into words at blanks and control characters, with quotes joining text
 * across them: a"b c"d "" e gives the two words ab cd and e, since an empty quoted pair between
 * words is skipped.
 */
#include "platform/command_line.h"

namespace platform {
namespace {

bool IsSeparator(unsigned char c) {
  return c >= 1 && c <= 32;
}

}  // namespace

std::vector<std::string> SplitCommandLine(std::string_view line) {
  std::vector<std::string> words;
  std::size_t i = 0;
  // Reads 0 past the end, so looking one character ahead needs no bounds check.
  const auto at = [&](std::size_t k) -> unsigned char {
    return k < line.size() ? static_cast<unsigned char>(line[k]) : 0;
  };
  for (;;) {
    for (;;) {
      while (at(i) != 0 && IsSeparator(at(i))) ++i;
      if (at(i) == '"' && at(i + 1) == '"')
        i += 2;
      else
        break;
    }
    if (at(i) == 0) return words;
    std::string word;
    while (at(i) > 32) {
      if (at(i) == '"') {
        ++i;
        while (at(i) != 0 && at(i) != '"') word += static_cast<char>(line[i++]);
        // An unclosed quote runs to the end of the line.
        if (at(i) != 0) ++i;
      } else {
        word += line[i++];
      }
    }
    words.push_back(std::move(word));
  }
}

std::string UpperCaseAscii(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

}  // namespace platform
