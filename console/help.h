#pragma once

#include <string>

// The texts of --help and --version, with "\n" line ends; the caller writes them as the
// system's text lines.
namespace positions {

extern const char* const kHelp;
std::string VersionText();

}  // namespace positions
