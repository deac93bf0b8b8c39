/*
 * Passes the query on to Windows, whose return values serve as the result unchanged.
 */
#include <windows.h>

#include "platform/windows_directory.h"

namespace platform {

const char* const kFontFileSuffix = "\\Fonts\\dgha____.ttf";

unsigned WindowsDirectory(char* buffer, unsigned size) {
  return GetWindowsDirectoryA(buffer, size);
}

}  // namespace platform
