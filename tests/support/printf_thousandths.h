#pragma once

#include <cstdio>
#include <string>

// What the SVG had for a number before the board wrote its own: %.3f in the C locale,
// its trailing zeros and a bare point taken off. The decimal suite and the decimal
// fuzzer hold board::WriteThousandths to it, so both must mean the same reference.
inline std::string PrintfThousandths(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.3f", value);
  std::string number = text;
  number.erase(number.find_last_not_of('0') + 1);
  if (number.back() == '.') number.pop_back();
  return number;
}
