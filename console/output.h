#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Where the records go. Standard output is written in large blocks, never a line at a
// time: the program is a filter, and 960000 records must not cost 960000 writes. The
// benchmark puts a sink that discards in its place, to time the writer alone.
namespace positions {

class Sink {
 public:
  virtual ~Sink() = default;
  // Takes the bytes; returns 0, or the system's error number when they could not go.
  virtual int Write(const char* bytes, std::size_t count) = 0;
  // True when the bytes reach a terminal or console, where only text belongs.
  virtual bool IsTerminal() const { return false; }
};

// Standard output or standard error, through the system's own writes.
class StandardSink : public Sink {
 public:
  enum class Stream { Output, Error };
  explicit StandardSink(Stream stream) : stream_(stream) {}
  int Write(const char* bytes, std::size_t count) override;
  bool IsTerminal() const override;

 private:
  Stream stream_;
};

// Collects records in a buffer and hands it to the sink whenever it holds a block.
// The first failed write is latched: later records are dropped, and the caller asks
// for the error at the end (or polls it to stop early).
class Output {
 public:
  static constexpr std::size_t kBlock = 64 * 1024;

  explicit Output(Sink& sink) : sink_(sink) { buffer_.reserve(kBlock + 4096); }

  // The buffer records are appended to; call Written after each record.
  std::string& Buffer() { return buffer_; }
  void Written() {
    if (buffer_.size() >= kBlock) Flush();
  }
  void Flush();
  int Error() const { return error_; }

 private:
  Sink& sink_;
  std::string buffer_;
  int error_ = 0;
};

}  // namespace positions
