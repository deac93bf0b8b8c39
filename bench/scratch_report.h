#pragma once

#include <exception>
#include <string>

#include "platform/os/locations.h"
#include "tests/support/temp_dir.h"

// Where a benchmark run writes its reports: a folder of the run's own under the
// temporary folder, removed with them at the end, so that two runs at once never meet
// and the program's own report path (c:\test960.txt on Windows, which may be a user's
// real report) is never touched. Making the folder throws std::filesystem_error when it
// cannot be made.
class ScratchReport {
 public:
  ScratchReport() { platform::UseReportPath((dir_ / "test960.txt").string()); }
  ~ScratchReport() { platform::UseReportPath(""); }
  ScratchReport(const ScratchReport&) = delete;
  ScratchReport& operator=(const ScratchReport&) = delete;

  // The words for a report that failed there.
  std::string Failure(const std::exception& error) const {
    return "the report in " + dir_.path().string() + " failed: " + error.what();
  }

 private:
  TempDir dir_;
};
