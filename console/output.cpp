/*
 * Sends buffered records to standard output or standard error, whichever the sink was built for.
 */
#include "console/output.h"

#include "platform/os/standard_output.h"

namespace positions {

int StandardSink::Write(const char* bytes, std::size_t count) {
  return platform::WriteStandard(
      stream_ == Stream::Output ? platform::StandardOutput() : platform::StandardError(), bytes,
      count);
}

bool StandardSink::IsTerminal() const {
  return platform::IsTerminal(stream_ == Stream::Output ? platform::StandardOutput()
                                                        : platform::StandardError());
}

void Output::Flush() {
  if (error_ == 0 && !buffer_.empty()) error_ = sink_.Write(buffer_.data(), buffer_.size());
  // Emptied after a failed or skipped write too, so records made after an error do not pile up.
  buffer_.clear();
}

}  // namespace positions
