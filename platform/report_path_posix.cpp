/*
 * Gives a relative name, resolved against the working directory when the file is opened.
 */
#include "platform/report_path.h"

namespace platform {

const char* ReportPath() {
  return "test960.txt";
}

}  // namespace platform
