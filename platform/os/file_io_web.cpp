#include <cerrno>
#include <map>
#include <utility>

#include "platform/os/file_io.h"
#include "platform/os/page_files.h"

// A page has no file system: the files a run reads are the ones the page handed over
// (a public draw's statement, chosen by the user), and nothing is written to a file.
namespace platform::file_io {
namespace {

std::map<std::string, std::string>& Handed() {
  static std::map<std::string, std::string> files;
  return files;
}

}  // namespace

void HandOver(const std::string& path, std::string bytes) {
  Handed()[path] = std::move(bytes);
}

void KeepWriteFaultsAsErrors() {}

void FillClosedStandardStreams() {}

int CreateOrTruncate(const std::string&, std::intptr_t&) {
  return EACCES;
}

int WriteAll(std::intptr_t, const char*, std::size_t) {
  return EBADF;
}

int CloseHandle(std::intptr_t) {
  return 0;
}

int ReadWhole(const std::string& path, std::string& bytes) {
  const auto file = Handed().find(path);
  if (file == Handed().end()) return ENOENT;
  bytes = file->second;
  return 0;
}

}  // namespace platform::file_io
