#pragma once

// A file held open by another Windows program, which neither the program's own
// error paths nor the installer's checks for running programs can see coming. Shared
// by the end-to-end suites that meet one: the report, the installer, the uninstaller.
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "../e2e/process.h"
#include "../support/temp_dir.h"
#include "wine_prefix.h"

namespace wine {

// The Windows helper holds the file for writing and shared with no one, as a viewer or
// an editor may hold it, until Release or the object goes. Each gets files of its own
// to be told and to tell by, so that two may hold files in one prefix.
class HeldFile {
 public:
  HeldFile(WinePrefix& wine, const std::string& windows_path)
      : release_(wine.dir() / ("release-" + std::to_string(++count_))) {
    const std::filesystem::path holding = wine.dir() / ("holding-" + std::to_string(count_));
    pid_ = wine.StartHelper(
        {"filehold", windows_path, "Z:" + release_.string(), "Z:" + holding.string()});
    held_ =
        e2e::WaitFor([&] { return std::filesystem::exists(holding); }, std::chrono::seconds(30));
  }
  HeldFile(const HeldFile&) = delete;
  HeldFile& operator=(const HeldFile&) = delete;
  ~HeldFile() { Release(); }

  bool held() const { return held_; }

  // Lets the file go; the helper's exit code, 0 once it closed the file.
  int Release() {
    if (pid_ < 0) return 0;
    WriteFileBytes(release_, "");
    const int code = e2e::WaitExit(pid_, std::chrono::seconds(30));
    pid_ = -1;
    return code;
  }

 private:
  static inline int count_ = 0;
  std::filesystem::path release_;
  pid_t pid_ = -1;
  bool held_ = false;
};

}  // namespace wine
