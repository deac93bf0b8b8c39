#include "board/path_tokens.h"

#include "board/decimal.h"

namespace board {
namespace {

// SVG's blanks, and only those: the C library's classes follow the locale.
bool IsSeparator(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == ',';
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

void PathTokens::SkipSeparators() {
  while (pos_ < data_.size() && IsSeparator(data_[pos_])) ++pos_;
}

bool PathTokens::AtEnd() {
  SkipSeparators();
  return pos_ == data_.size();
}

bool PathTokens::AtNumber() {
  SkipSeparators();
  if (pos_ == data_.size()) return false;
  const char c = data_[pos_];
  return c == '-' || c == '+' || c == '.' || IsDigit(c);
}

char PathTokens::Letter() {
  SkipSeparators();
  return data_[pos_++];
}

std::optional<double> PathTokens::Number() {
  if (!AtNumber()) return std::nullopt;
  std::size_t end = pos_;
  while (end < data_.size() && (IsDigit(data_[end]) || data_[end] == '.' || data_[end] == '-' ||
                                data_[end] == '+' || data_[end] == 'e' || data_[end] == 'E'))
    ++end;
  // A sign starts the next number unless it follows an exponent: "1-2" is two numbers.
  for (std::size_t i = pos_ + 1; i < end; ++i)
    if ((data_[i] == '-' || data_[i] == '+') && data_[i - 1] != 'e' && data_[i - 1] != 'E') {
      end = i;
      break;
    }
  const std::optional<double> value = ReadDecimal(data_.substr(pos_, end - pos_));
  if (value) pos_ = end;
  return value;
}

}  // namespace board
