#pragma once

// A file held open by another Windows program, which neither the program's own
// error paths nor the installer's checks for running programs can see coming. Shared
// by the end-to-end suites that meet one: the report, the installer, the uninstaller.
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "../e2e/process.h"
#include "../support/temp_dir.h"
#include "wine_prefix.h"

namespace wine {

// The Windows helper holds the file until Release or the object goes. Each gets files
// of its own to be told and to tell by, so that two may hold files in one prefix.
class HeldFile {
 public:
  // A file the installer or the uninstaller is about to make or rename, held from the
  // moment it appears, for reading and shared as `share` says: "rw" lets the installer
  // read and write it but not rename or delete it; "rwd" lets it rename and delete it
  // too, but a file so deleted stays until it is let go, as Windows keeps a file whose
  // deletion waits for its last handle. The way to make one of their later steps fail
  // at a known file, after their checks found nothing in the way.
  struct OnceItAppears {
    std::string share;
  };

  // Held at once, for writing and shared with no one, as a viewer or an editor may
  // hold it.
  HeldFile(WinePrefix& wine, const std::string& windows_path)
      : HeldFile(wine, {"filehold", windows_path}) {
    WaitHeld();
  }
  HeldFile(WinePrefix& wine, const std::string& windows_path, const OnceItAppears& when)
      : HeldFile(wine, {"fileawait", windows_path, when.share}) {}
  HeldFile(const HeldFile&) = delete;
  HeldFile& operator=(const HeldFile&) = delete;
  ~HeldFile() { Release(); }

  // Whether the helper holds the file: it is there and was opened.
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
  HeldFile(WinePrefix& wine, std::vector<std::string> command)
      : release_(wine.dir() / ("release-" + std::to_string(++count_))),
        holding_(wine.dir() / ("holding-" + std::to_string(count_))) {
    command.push_back("Z:" + release_.string());
    command.push_back("Z:" + holding_.string());
    pid_ = wine.StartHelper(command);
  }

  static inline int count_ = 0;
  std::filesystem::path release_, holding_;
  pid_t pid_ = -1;
};

}  // namespace wine
