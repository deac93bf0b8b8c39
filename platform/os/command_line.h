#pragma once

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

// Letters a to z become A to Z; every other byte stays as it is.
std::string UpperCaseAscii(std::string text);

}  // namespace platform
