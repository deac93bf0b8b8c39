// libFuzzer's target for the board's decimals: the input is a text to read. What our
// reader takes is checked against the standard library's locale-free reader: it takes
// the whole text too and gives the same double to the bit, and it is finite. What it
// reads, where it fits the writer's range, is written as the reference writes it.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "../support/reference_decimals.h"
#include "board/decimal.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::optional<double> read = board::ReadDecimal(text);
  if (!read) return 0;
  if (!std::isfinite(*read) || text.find('\0') != std::string::npos) std::abort();
  const std::optional<double> expected = ReferenceDecimal(text);
  if (!expected || std::memcmp(&*expected, &*read, sizeof *expected) != 0) std::abort();
  if (std::fabs(*read) < 1e12 && board::WriteThousandths(*read) != ReferenceThousandths(*read))
    std::abort();
  return 0;
}
