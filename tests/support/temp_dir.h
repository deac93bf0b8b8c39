#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <system_error>

// A fresh directory under the system's temp folder, removed with everything in it when
// the object goes. With `enter`, it is also the working directory meanwhile, which is
// where the report lands on Linux.
class TempDir {
 public:
  explicit TempDir(bool enter = false) {
    namespace fs = std::filesystem;
    // ctest runs many suites' processes at once, each with the same std::rand sequence:
    // a name of this process's own, and a name another took (or removed again while
    // this one looked at it) is passed over rather than thrown on.
    static const unsigned process = std::random_device{}();
    static int serial = 0;
    const fs::path base = fs::temp_directory_path();
    for (int attempt = 0;; ++attempt) {
      path_ = base / ("quorvale-test-" + std::to_string(process) + "-" + std::to_string(++serial));
      std::error_code error;
      if (fs::create_directory(path_, error)) break;
      if (attempt == 1000) throw fs::filesystem_error("no fresh test folder", path_, error);
    }
    if (enter) {
      previous_ = fs::current_path();
      fs::current_path(path_);
    }
  }
  ~TempDir() {
    std::error_code ignored;
    if (!previous_.empty()) std::filesystem::current_path(previous_, ignored);
    std::filesystem::remove_all(path_, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
  std::filesystem::path previous_;
};

inline std::string ReadFileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteFileBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}
