#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/os/in_out_error.h"

// Buffered text output with a latched I/O result: an operation never throws, and the
// caller tests the result after each statement, so it decides where an error is raised
// and the error box can name that place. Because output is buffered, a failed write surfaces at the
// test after the line during which the buffer was written out, or at the test after closing.
namespace platform {

class TextFile {
 public:
  static constexpr std::size_t kBufferSize = 4096;

  explicit TextFile(std::string path) : path_(std::move(path)) {}
  // Closes a file still open without writing out its buffer. One whose failure was
  // raised is no longer the object's: CheckIoResult left it open (below).
  ~TextFile();
  TextFile(const TextFile&) = delete;
  TextFile& operator=(const TextFile&) = delete;

  // Creates the file, or empties it when it exists.
  void Rewrite();
  // Appends the text and CR LF.
  void WriteLine(std::string_view text);
  // Writes out the buffer and closes the file.
  void Close();

  // The latched result since the last call; clears it.
  IoResult TakeResult();

  // Hands the open file to the process: it stays open, its buffer never written out,
  // until the process ends, and this object no longer closes it.
  void Abandon() { open_ = false; }

 private:
  void Append(std::string_view bytes);
  void Flush();

  std::string path_;
  std::intptr_t handle_ = -1;
  bool open_ = false;
  std::array<char, kBufferSize> buffer_;
  std::size_t used_ = 0;
  IoResult pending_;
};

// The test after an I/O statement: raises EInOutError for a latched failure, with the
// caller's code address as the raise site. The failed file is abandoned first, as the
// runtime leaves it: the lines after a failure must not reach it, and while the error
// box is up no other program may change or remove what did (on Windows the handle lets
// others only read).
[[gnu::noinline]] void CheckIoResult(TextFile& file);

}  // namespace platform
