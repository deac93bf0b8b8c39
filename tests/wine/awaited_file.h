#pragma once

// A file that the installer or the uninstaller is about to make or rename, held by
// another Windows program from the moment it appears: the way to make one of their
// later steps fail at a known file, after their checks found nothing in the way.
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "../e2e/process.h"
#include "../support/temp_dir.h"
#include "wine_prefix.h"

namespace wine {

// The Windows helper waits for the file and holds it open for reading, shared as
// `share` says: "rw" lets the installer read and write it but not rename or delete it;
// "rwd" lets it rename and delete it too, but a file so deleted stays until it is let
// go, as Windows keeps a file whose deletion waits for its last handle.
class AwaitedFile {
 public:
  AwaitedFile(WinePrefix& wine, const std::string& windows_path, const std::string& share)
      : release_(wine.dir() / ("awaited-release-" + std::to_string(++count_))),
        holding_(wine.dir() / ("awaited-holding-" + std::to_string(count_))) {
    pid_ = wine.StartHelper(
        {"fileawait", windows_path, share, "Z:" + release_.string(), "Z:" + holding_.string()});
  }
  AwaitedFile(const AwaitedFile&) = delete;
  AwaitedFile& operator=(const AwaitedFile&) = delete;
  ~AwaitedFile() { Release(); }

  // Whether the helper holds the file: it has appeared and was opened.
  bool held() const { return std::filesystem::exists(holding_); }
  bool WaitHeld() const {
    return e2e::WaitFor([&] { return held(); }, std::chrono::seconds(30));
  }

  // Lets the file go; the helper's exit code, 0 once it closed the file.
  int Release() {
    if (pid_ < 0) return 0;
    WriteFileBytes(release_, "");
    const int code = e2e::WaitExit(pid_, std::chrono::seconds(90));
    pid_ = -1;
    return code;
  }

 private:
  static inline int count_ = 0;
  std::filesystem::path release_, holding_;
  pid_t pid_ = -1;
};

}  // namespace wine
