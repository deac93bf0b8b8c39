#pragma once

#include <string>

// The texts of --help and --version, with "\n" line ends; the caller writes them as the
// system's text lines.
namespace positions {

extern const std::string kHelp;
std::string VersionText();

}  // namespace positions
