#pragma once

#include <string>

// The browser's build only: the files its page hands over for a run to read by name,
// as ReadWhole reads a file elsewhere.
namespace platform::file_io {

// From now on ReadWhole(path) reads `bytes`; a later call for the same name replaces
// them.
void HandOver(const std::string& path, std::string bytes);

}  // namespace platform::file_io
