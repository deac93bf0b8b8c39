#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

// A counted string of capacity 8: one length byte and 8 character bytes, with the
// bytes past the length always zero. Keeping that padding zero makes two strings equal
// exactly when all nine bytes are, which the tally's linear search relies on to compare
// a slot in a couple of machine instructions.
struct ShortString8 {
  std::uint8_t length = 0;
  char text[8] = {};

  void Append(char c) {
    if (length < 8) text[length++] = c;
  }
  bool Empty() const { return length == 0; }
  std::string_view View() const { return {text, length}; }
  friend bool operator==(const ShortString8& a, const ShortString8& b) {
    return std::memcmp(&a, &b, sizeof(ShortString8)) == 0;
  }
};
static_assert(sizeof(ShortString8) == 9);
