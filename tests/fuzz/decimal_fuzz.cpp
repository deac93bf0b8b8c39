// libFuzzer's target for the board's decimals: the input is a text to read. What our
// reader takes is checked against strtod in the C locale, which the fuzzer runs in:
// strtod takes the whole text too and gives the same double to the bit, and it is
// finite. What it reads, where it fits the writer's range, is written as %.3f writes it.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "../support/printf_thousandths.h"
#include "board/decimal.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::optional<double> read = board::ReadDecimal(text);
  if (!read) return 0;
  if (!std::isfinite(*read) || text.find('\0') != std::string::npos) std::abort();
  char* end = nullptr;
  const double expected = std::strtod(text.c_str(), &end);
  if (end != text.c_str() + text.size() || std::memcmp(&expected, &*read, sizeof expected) != 0)
    std::abort();
  if (std::fabs(*read) < 1e12 && board::WriteThousandths(*read) != PrintfThousandths(*read))
    std::abort();
  return 0;
}
