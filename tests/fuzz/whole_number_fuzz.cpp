// libFuzzer's target for the number reader: the input is the bound, eight bytes with
// the lowest first, then the text. What it reads is checked against the plain
// definition, in numbers wide enough that no text of digits overflows them before it
// is known to be above the bound.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "position/whole_number.h"

namespace {

std::optional<std::uint64_t> Expected(std::string_view text, std::uint64_t max) {
  if (text.empty()) return std::nullopt;
  unsigned __int128 value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<unsigned>(c - '0');
    if (value > max) return std::nullopt;  // and so below 2^68: no overflow
  }
  return static_cast<std::uint64_t>(value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 8) return 0;
  std::uint64_t max = 0;
  for (int i = 7; i >= 0; --i) max = (max << 8) | data[i];
  const std::string_view text(reinterpret_cast<const char*>(data + 8), size - 8);
  if (Generate::WholeNumber(text, max) != Expected(text, max)) std::abort();
  return 0;
}
