/*
 * Gives a path with drive and root, whatever the current directory is.
 */
#include "platform/report_path.h"

namespace platform {

const char* ReportPath() {
  return "c:\\test960.txt";
}

}  // namespace platform
