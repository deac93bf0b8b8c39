#include "board/path_reader.h"

#include <stdexcept>
#include <string>
#include <utility>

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

// Walks the path data: command letters and numbers, blanks and commas between.
class Tokens {
 public:
  explicit Tokens(std::string_view data) : data_(data) {}

  void SkipSeparators() {
    while (pos_ < data_.size() && IsSeparator(data_[pos_])) ++pos_;
  }
  bool AtEnd() {
    SkipSeparators();
    return pos_ == data_.size();
  }
  bool AtNumber() {
    SkipSeparators();
    if (pos_ == data_.size()) return false;
    const char c = data_[pos_];
    return c == '-' || c == '+' || c == '.' || IsDigit(c);
  }
  char Letter() {
    SkipSeparators();
    return data_[pos_++];
  }
  std::optional<double> Number() {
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
  std::optional<Point> Pair() {
    const auto x = Number();
    if (!x) return std::nullopt;
    const auto y = Number();
    if (!y) return std::nullopt;
    return Point{*x, *y};
  }

 private:
  std::string_view data_;
  std::size_t pos_ = 0;
};

Point Lerp(Point a, Point b, double t) {
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

}  // namespace

std::optional<Outline> ReadPath(std::string_view data, int segments) {
  Outline outline;
  Tokens tokens(data);
  Contour contour;
  Point start, current;
  bool open = false;  // a contour has begun and is not closed yet
  const auto close = [&] {
    if (contour.size() >= 3) outline.contours.push_back(contour);
    contour.clear();
    open = false;
    current = start;
  };
  char command = 0;
  while (!tokens.AtEnd()) {
    if (!tokens.AtNumber()) {
      command = tokens.Letter();
    } else if (command == 'M') {
      command = 'L';  // numbers after a moveto's first pair are linetos
    } else if (command == 0 || command == 'Z') {
      return std::nullopt;
    }
    switch (command) {
      case 'M': {
        const auto p = tokens.Pair();
        if (!p) return std::nullopt;
        if (open) close();
        start = current = *p;
        contour = {*p};
        open = true;
        break;
      }
      case 'L': {
        const auto p = tokens.Pair();
        if (!p || !open) return std::nullopt;
        contour.push_back(current = *p);
        break;
      }
      case 'Q': {
        const auto c = tokens.Pair();
        const auto p = c ? tokens.Pair() : std::nullopt;
        if (!p || !open) return std::nullopt;
        for (int i = 1; i <= segments; ++i) {
          const double t = static_cast<double>(i) / segments;
          contour.push_back(Lerp(Lerp(current, *c, t), Lerp(*c, *p, t), t));
        }
        current = *p;
        break;
      }
      case 'C': {
        const auto c1 = tokens.Pair();
        const auto c2 = c1 ? tokens.Pair() : std::nullopt;
        const auto p = c2 ? tokens.Pair() : std::nullopt;
        if (!p || !open) return std::nullopt;
        for (int i = 1; i <= segments; ++i) {
          const double t = static_cast<double>(i) / segments;
          const Point a = Lerp(current, *c1, t), b = Lerp(*c1, *c2, t), c = Lerp(*c2, *p, t);
          contour.push_back(Lerp(Lerp(a, b, t), Lerp(b, c, t), t));
        }
        current = *p;
        break;
      }
      case 'Z':
        if (!open) return std::nullopt;
        close();
        break;
      default:
        return std::nullopt;
    }
  }
  if (open) close();  // SVG fills an unclosed contour as if closed
  return outline;
}

Outline ReadDrawingPath(std::string_view data) {
  std::optional<Outline> outline = ReadPath(data);
  if (!outline || outline->contours.empty())
    throw std::logic_error("The board drawing's outline does not read: " +
                           std::string(data.substr(0, 40)));
  return std::move(*outline);
}

}  // namespace board
