#pragma once

// Where the diagram font's file is looked for: the Fonts folder of the Windows
// directory. Linux has no Windows directory; its stand-in is the user's own data
// folder ($XDG_DATA_HOME, by default ~/.local/share), whose fonts/ folder is where a
// user's fonts go.
namespace platform {

// Writes the directory's name, ended by a NUL, into the buffer and returns its length;
// returns the size needed when the buffer is too small, and 0 when it is not known.
unsigned WindowsDirectory(char* buffer, unsigned size);

// What follows the directory's name to make the font file's path.
extern const char* const kFontFileSuffix;

}  // namespace platform
