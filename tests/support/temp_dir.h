#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// A fresh directory under the system's temp folder, removed with everything in it when
// the object goes. With `enter`, it is also the working directory meanwhile, which is
// where the report lands on Linux.
class TempDir {
 public:
  explicit TempDir(bool enter = false) {
    namespace fs = std::filesystem;
    static int serial = 0;
    const fs::path base = fs::temp_directory_path();
    for (;;) {
      path_ =
          base / ("quorvale-test-" + std::to_string(std::rand()) + "-" + std::to_string(++serial));
      if (fs::create_directory(path_)) break;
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
