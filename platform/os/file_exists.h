#pragma once

#include <string>

namespace platform {

// True when a file, not a folder, exists at the path.
bool FileExists(const std::string& path);

}  // namespace platform
