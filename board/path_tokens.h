#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

// The words of SVG path data as the piece drawing writes it: command letters and
// numbers, blanks and commas between. Both the rasteriser's reader (board/
// path_reader.h) and the PDF sheet, which keeps the curves as curves, walk the same
// data, and must split it into the same numbers. They are read by ReadDecimal, the same
// under every locale the program may run in.
namespace board {

class PathTokens {
 public:
  explicit PathTokens(std::string_view data) : data_(data) {}

  bool AtEnd();
  bool AtNumber();
  // The next command letter; only where AtEnd and AtNumber are both false.
  char Letter();
  // The next number, or nothing where there is none or ReadDecimal does not take it,
  // which is then left unread.
  std::optional<double> Number();

 private:
  void SkipSeparators();

  std::string_view data_;
  std::size_t pos_ = 0;
};

}  // namespace board
