#pragma once

#include <string>

namespace platform {

// Makes the font in the file usable by name in this program, even before the system's
// font list knows it. A file that holds no loadable font is ignored.
void LoadFontFile(const std::string& path);

}  // namespace platform
