#pragma once

#include <string>

// The two fixed places the program knows: where the distribution test writes its
// report, and the folder below which the diagram font's file is looked for.
//
// On Windows these are "c:\test960.txt" and the Windows directory's Fonts folder.
// Linux has neither a drive C nor a Windows directory. There the report lands in the
// current working directory, and the stand-in for the Windows directory is the user's
// own data folder ($XDG_DATA_HOME, by default ~/.local/share), whose fonts/ folder is
// where a user's own fonts go.

namespace platform {

const char* ReportPath();

// Makes ReportPath() the given path, or the fixed place again for "". Only the
// benchmarks call it, to write their reports where no one else's is: the program
// itself always writes to the fixed place.
void UseReportPath(std::string path);

// Writes the directory's name, ended by a NUL, into the buffer and returns its length;
// returns the size needed when the buffer is too small, and 0 when it is not known.
unsigned WindowsDirectory(char* buffer, unsigned size);

// What follows the directory's name to make the font file's path.
extern const char* const kFontFileSuffix;

}  // namespace platform
