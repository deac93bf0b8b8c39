#pragma once

#include <optional>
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

// The path the diagram font's file has when it is installed: the Windows directory's
// "\Fonts\dgha____.ttf", or on Linux the data folder's "/fonts/dgha____.ttf". None
// when the folder is not known; on Windows also when the directory's name does not fit
// the 256 characters the program has always asked for it with.
std::optional<std::string> FontFilePath();

}  // namespace platform
