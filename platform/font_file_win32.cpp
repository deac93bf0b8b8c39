/*
 * Loads a font for this process alone (FR_PRIVATE), ignoring failure.
 */
#include <windows.h>

#include "platform/font_file.h"

namespace platform {

void LoadFontFile(const std::string& path) {
  AddFontResourceExA(path.c_str(), FR_PRIVATE, nullptr);
}

}  // namespace platform
