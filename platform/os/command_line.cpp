/*
 * Cuts command lines into words and passes single words on as UTF-8. On Windows the first argument
 * comes from splitting the process's whole line afresh, with argv ignored; elsewhere argv itself
 * is searched. No state is kept between calls.
 */
#include "platform/os/command_line.h"

#include "platform/os/unicode.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace platform {
namespace {

bool IsSeparator(unsigned char c) {
  return c >= 1 && c <= 32;
}

}  // namespace

std::vector<std::string> SplitCommandLine(std::string_view line) {
  std::vector<std::string> words;
  std::size_t i = 0;
  // Reads as 0 past the end, so looking one byte ahead needs no bounds check; a zero byte inside
  // the line ends the splitting too.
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
    // Quotes may open in mid-word: a"b c"d gives the one word ab cd.
    while (at(i) > 32) {
      if (at(i) == '"') {
        ++i;
        while (at(i) != 0 && at(i) != '"') word += static_cast<char>(line[i++]);
        // Without a closing quote the word runs to the line's end, and there is nothing to step
        // over.
        if (at(i) != 0) ++i;
      } else {
        word += line[i++];
      }
    }
    words.push_back(std::move(word));
  }
}

std::optional<std::string> ArgumentUtf8(const char* word) {
  return std::string(word);
}

#ifdef _WIN32
std::optional<std::string> ArgumentUtf8(const wchar_t* word) {
  static_assert(sizeof(wchar_t) == sizeof(char16_t), "Windows' wide characters are UTF-16");
  return Utf8FromUtf16(reinterpret_cast<const char16_t*>(word));
}
#endif

std::string UpperCaseAscii(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

#ifdef _WIN32
// The C runtime's argv follows other quoting rules than SplitCommandLine's, so the
// process's own command line is split here instead.
std::string FirstArgument(int, char**) {
  const std::vector<std::string> words = SplitCommandLine(::GetCommandLineA());
  return words.size() > 1 ? words[1] : "";
}
#else
std::string FirstArgument(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (argv[i][0] != '\0') return argv[i];
  return "";
}
#endif

}  // namespace platform
