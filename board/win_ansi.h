#pragma once

#include <optional>
#include <string>
#include <string_view>

// PDF's WinAnsiEncoding, Windows-1252: the one byte a character takes in the text of a
// page set in a standard font that is not embedded. Its characters are all such a page
// can show; a name in another script cannot be printed with those fonts at all.
namespace board {

// The text, which is UTF-8, in Windows-1252; nothing when a character has no byte
// there.
std::optional<std::string> WinAnsiOfUtf8(std::string_view utf8);

// The first character of the UTF-8 text that Windows-1252 lacks, or nothing.
std::optional<char32_t> FirstCharacterOutsideWinAnsi(std::string_view utf8);

// The character a byte of Windows-1252 stands for (U+FFFD for the five that stand for
// none).
char32_t UnicodeOfWinAnsi(unsigned char byte);

}  // namespace board
