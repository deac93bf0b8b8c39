/*
 * Collects lines in a fixed buffer that is written out when it fills or the file closes. A failure
 * is latched in pending_ and makes later writes and closes do nothing until TakeResult clears it;
 * CheckIoResult turns it into an exception. Rewrite must come first, as text appended to a file
 * that is not open is dropped.
 */
#include "platform/os/text_file.h"

#include <algorithm>

#include "platform/os/file_io.h"

namespace platform {

TextFile::~TextFile() {
  if (open_) file_io::CloseHandle(handle_);
}

void TextFile::Rewrite() {
  if (pending_.Failed()) return;
  if (const int error = file_io::CreateOrTruncate(path_, handle_); error != 0) {
    pending_ = IoResultFromOsError(error);
    return;
  }
  open_ = true;
  used_ = 0;
}

void TextFile::WriteLine(std::string_view text) {
  Append(text);
  Append("\r\n");
}

void TextFile::Append(std::string_view bytes) {
  while (!bytes.empty() && open_ && !pending_.Failed()) {
    // With 4090 bytes used, a 10-byte text puts 6 in, flushes, and leaves 4 in the emptied buffer.
    const std::size_t n = std::min(bytes.size(), buffer_.size() - used_);
    std::copy_n(bytes.data(), n, buffer_.data() + used_);
    used_ += n;
    bytes.remove_prefix(n);
    if (used_ == buffer_.size()) Flush();
  }
}

void TextFile::Flush() {
  const int error = file_io::WriteAll(handle_, buffer_.data(), used_);
  used_ = 0;
  if (error != 0) pending_ = IoResultFromOsError(error);
}

void TextFile::Close() {
  if (!open_ || pending_.Failed()) return;
  if (used_ > 0) Flush();
  if (pending_.Failed()) return;
  // Cleared before the close, so that the destructor does not close the handle again even when
  // this close fails.
  open_ = false;
  if (const int error = file_io::CloseHandle(handle_); error != 0)
    pending_ = IoResultFromOsError(error);
}

IoResult TextFile::TakeResult() {
  const IoResult result = pending_;
  pending_ = {};
  return result;
}

void CheckIoResult(TextFile& file) {
  const IoResult result = file.TakeResult();
  if (!result.Failed()) return;
  file.Abandon();
  throw EInOutError(result, __builtin_extract_return_addr(__builtin_return_address(0)));
}

}  // namespace platform
