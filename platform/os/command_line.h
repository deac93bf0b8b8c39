#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The program's command-line words. Only the first argument ever matters.
namespace platform {

// Splits a whole command line into words: blanks and control
// bytes (1 to 32) separate words; a double quote opens or closes a stretch in which
// blanks belong to the word, and is itself dropped; where a word would begin, an empty
// pair of quotes is skipped like a blank. Word 0 is the program's own path.
std::vector<std::string> SplitCommandLine(std::string_view command_line);

// The first argument, or "" without one. On Windows it is word 1 of the process's
// command line; on Linux the shell has split the words already, and the first
// non-empty word after the program's own counts, as an empty quoted pair would be
// skipped on Windows.
std::string FirstArgument(int argc, char** argv);

// One word of a console program's command line as UTF-8. On Linux it is the bytes as
// given; on Windows it comes from the UTF-16 that wmain receives (the C runtime's own
// splitting), and is nothing when it holds an unpaired surrogate, no Unicode text.
std::optional<std::string> ArgumentUtf8(const char* word);
#ifdef _WIN32
std::optional<std::string> ArgumentUtf8(const wchar_t* word);
#endif

// Letters a to z become A to Z; every other byte stays as it is.
std::string UpperCaseAscii(std::string text);

}  // namespace platform
