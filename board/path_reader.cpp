/*
 * Turns SVG path data into closed polygons. PathTokens splits the text, ReadPath applies each
 * command to the contour being built and the current point, and curves become chords between
 * points found by repeated interpolation. Malformed input abandons the whole outline, which
 * ReadDrawingPath turns into an exception.
 */
#include "board/path_reader.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "board/path_tokens.h"

namespace board {
namespace {

// The next pair of numbers as a point, or nothing.
std::optional<Point> Pair(PathTokens& tokens) {
  const auto x = tokens.Number();
  if (!x) return std::nullopt;
  const auto y = tokens.Number();
  if (!y) return std::nullopt;
  return Point{*x, *y};
}

Point Lerp(Point a, Point b, double t) {
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

}  // namespace

std::optional<Outline> ReadPath(std::string_view data, int segments) {
  Outline outline;
  PathTokens tokens(data);
  Contour contour;
  Point start, current;
  bool open = false;  // a contour has begun and is not closed yet
  // Fewer than three points enclose no area and are dropped without an error. The current point
  // returns to the contour's start, as SVG has it after Z.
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
      // Numbers need a command before them, and Z takes none.
      return std::nullopt;
    }
    switch (command) {
      case 'M': {
        const auto p = Pair(tokens);
        if (!p) return std::nullopt;
        // Must come before the assignments below, which overwrite the unclosed contour and its
        // start.
        if (open) close();
        start = current = *p;
        contour = {*p};
        open = true;
        break;
      }
      case 'L': {
        const auto p = Pair(tokens);
        // After Z a new M is required before anything more is drawn.
        if (!p || !open) return std::nullopt;
        contour.push_back(current = *p);
        break;
      }
      case 'Q': {
        const auto c = Pair(tokens);
        const auto p = c ? Pair(tokens) : std::nullopt;
        if (!p || !open) return std::nullopt;
        // Starts at 1 because the current point is already in the contour; the last t is exactly 1
        // and lands on p. From (0,0) by (10,20) to (20,0), t = 0.5 blends (5,10) and (15,10) into
        // (10,10).
        for (int i = 1; i <= segments; ++i) {
          const double t = static_cast<double>(i) / segments;
          contour.push_back(Lerp(Lerp(current, *c, t), Lerp(*c, *p, t), t));
        }
        current = *p;
        break;
      }
      case 'C': {
        const auto c1 = Pair(tokens);
        const auto c2 = c1 ? Pair(tokens) : std::nullopt;
        const auto p = c2 ? Pair(tokens) : std::nullopt;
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
  // Data that reads well can still leave no contour, such as a lone moveto.
  if (!outline || outline->contours.empty())
    throw std::logic_error("The board drawing's outline does not read: " +
                           std::string(data.substr(0, 40)));
  return std::move(*outline);
}

}  // namespace board
