#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Windows hands programs their command line and their windows' text as UTF-16; the
// program's strings are UTF-8, the same bytes as on Linux. These convert at that edge,
// by the Unicode standard's rules alone, so that no code page stands between.
namespace platform {

// Nothing when the text holds an unpaired surrogate: it is no Unicode text, and no
// UTF-8 can carry it.
std::optional<std::string> Utf8FromUtf16(std::u16string_view text);

// Each byte that begins no valid UTF-8 sequence (a stray continuation byte, an
// overlong or cut-off sequence, a surrogate's or a code above U+10FFFF) becomes
// U+FFFD, as a reader that shows the text shows it.
std::u16string Utf16FromUtf8(std::string_view text);

// The character whose UTF-8 sequence begins at `at`, and `at` moved past it. Nothing
// for a byte that begins no valid sequence, by the same rule as Utf16FromUtf8, and
// `at` moved past that byte alone, so a reader can go on.
std::optional<char32_t> NextCharacter(std::string_view text, std::size_t& at);

}  // namespace platform
