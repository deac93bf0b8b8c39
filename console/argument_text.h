#pragma once

#include <string>
#include <string_view>

// What the program makes of the text of its arguments. Words reach a PGN tag and the
// user's terminal, where a control character is no text but an order (a line break, a
// terminal's escape, a change of writing direction), and the two systems must refuse
// the same words: Windows hands over UTF-16, where only an unpaired surrogate is no
// text; Linux hands over bytes, which may be no UTF-8 at all.
namespace positions {

// C0 and C1 controls and DEL, the bidirectional controls (U+061C, U+200E, U+200F,
// U+202A to U+202E, U+2066 to U+2069) and the line and paragraph separators U+2028,
// U+2029: what no name may hold and what a message never shows as it is.
bool IsControlCharacter(char32_t code);

// Why a word is no Unicode text, in the words of the refusal ("an unpaired
// surrogate"), or nullptr when it is UTF-8 throughout.
const char* WhyNoUnicodeText(std::string_view word);

extern const char* const kUnpairedSurrogate;

// The refusal of argument `position` (from 1) for the reason WhyNoUnicodeText gave.
std::string NoUnicodeTextLine(int position, const char* why);

// The word in single quotes as a message shows it: printable text as it is, byte for
// byte; a control as \t, \n, \r or \xNN below U+0080 and as \uNNNN above, and a byte
// that begins no UTF-8 as \xNN. So the message keeps its two lines and never reaches a
// terminal as an order. A backslash stays itself, as in every message before.
std::string Quoted(std::string_view word);

}  // namespace positions
