#include "board/glyphs.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace board {
namespace {

// A glyph is drawn on a grid 10 high from the capitals' top (0) to the baseline (10),
// small letters from 4; the strokes are polylines on it.
constexpr double kDesignHeight = 10;
constexpr double kAdvance = 7.6;  // from one glyph's left end to the next's
constexpr double kStroke = 1.45;  // the strokes' width

using Stroke = std::vector<Point>;

// An elliptic arc from angle `from` to `to` in degrees; y downwards, so growing angles
// turn clockwise on the screen.
Stroke Arc(double cx, double cy, double rx, double ry, double from, double to) {
  Stroke points;
  const int steps = std::max(2, static_cast<int>(std::abs(to - from) / 15));
  for (int i = 0; i <= steps; ++i) {
    const double a = (from + (to - from) * i / steps) * std::numbers::pi / 180;
    points.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
  }
  return points;
}

Stroke Join(Stroke a, const Stroke& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

std::vector<Stroke> StrokesOf(char c) {
  switch (c) {
    case '0':
      return {Arc(3, 5, 2.8, 5, 0, 360)};
    case '1':
      return {{{1.2, 2.4}, {3.6, 0}, {3.6, 10}}};
    case '2':
      return {Join(Arc(3, 3, 2.8, 3, 180, 380), {{0.2, 10}, {6, 10}})};
    case '3':
      return {Join(Arc(3, 2.6, 2.6, 2.6, 200, 450), Arc(3, 7.35, 2.9, 2.65, 270, 520))};
    case '4':
      return {{{4.6, 10}, {4.6, 0}, {0, 7}, {6.2, 7}}};
    case '5':
      return {Join({{5.6, 0}, {1.0, 0}, {0.6, 4.6}}, Arc(3, 6.8, 2.9, 3.2, 230, 510))};
    case '6':
      return {Join(Arc(5.6, 7, 5.6, 7, 255, 180), Arc(3, 6.9, 2.9, 3.1, 180, 540))};
    case '7':
      return {{{0, 0}, {6, 0}, {2.2, 10}}};
    case '8':
      return {Arc(3, 2.5, 2.4, 2.5, 0, 360), Arc(3, 7.4, 2.9, 2.6, 0, 360)};
    case '9':
      return {Join(Arc(3, 3.1, 2.9, 3.1, 0, 360), Arc(0.4, 3, 5.6, 7, 0, 75))};
    case 'a':
      return {Arc(2.9, 7.25, 2.7, 2.75, 0, 360), {{5.6, 4.2}, {5.6, 10}}};
    case 'b':
      return {{{0.4, 0}, {0.4, 10}}, Arc(3.1, 7, 2.7, 3, 0, 360)};
    case 'c':
      return {Arc(3.1, 7, 2.9, 3, 35, 325)};
    case 'd':
      return {{{5.6, 0}, {5.6, 10}}, Arc(2.9, 7, 2.7, 3, 0, 360)};
    case 'e':
      return {Join({{0.2, 7}, {6, 7}}, Arc(3.1, 7, 2.9, 3, 0, -320))};
    case 'f':
      return {Join({{2.2, 10}, {2.2, 2.4}}, Arc(4.3, 2.4, 2.1, 2.1, 180, 320)),
              {{0.2, 4.6}, {4.8, 4.6}}};
    case 'g':
      return {Arc(2.9, 7, 2.7, 3, 0, 360),
              Join({{5.6, 4}, {5.6, 10.6}}, Arc(3, 10.6, 2.6, 2.4, 0, 160))};
    case 'h':
      return {{{0.4, 0}, {0.4, 10}}, Join(Arc(3, 6.8, 2.6, 2.6, 180, 360), {{5.6, 10}})};
    case 'K':
      return {{{0.5, 0}, {0.5, 10}}, {{5.8, 0}, {0.5, 6.2}}, {{2.4, 4.2}, {6, 10}}};
    case 'Q':
      return {Arc(3, 5, 3, 5, 0, 360), {{3.6, 7.4}, {6.4, 10.8}}};
    case 'R':
      return {Join({{0.5, 10}, {0.5, 0}, {3.3, 0}},
                   Join(Arc(3.3, 2.65, 2.5, 2.65, 270, 450), {{0.5, 5.3}})),
              {{3.1, 5.3}, {5.9, 10}}};
    case 'B':
      return {
          {{0.5, 0}, {0.5, 10}},
          Join(Join({{0.5, 0}, {3.2, 0}}, Arc(3.2, 2.45, 2.3, 2.45, 270, 450)), {{0.5, 4.9}}),
          Join(Join({{0.5, 4.9}, {3.3, 4.9}}, Arc(3.3, 7.45, 2.6, 2.55, 270, 450)), {{0.5, 10}})};
    case 'N':
      return {{{0.5, 10}, {0.5, 0}, {5.6, 10}, {5.6, 0}}};
    default:
      return {};
  }
}

double SignedArea(const Contour& c) {
  double area = 0;
  for (std::size_t i = 0; i < c.size(); ++i) {
    const Point& a = c[i];
    const Point& b = c[(i + 1) % c.size()];
    area += a.x * b.y - b.x * a.y;
  }
  return area / 2;
}

// Every piece of a stroke runs the same way round, so that the nonzero rule fills
// where they overlap instead of cutting holes.
void AddTurned(Outline& outline, Contour contour) {
  if (SignedArea(contour) < 0) std::reverse(contour.begin(), contour.end());
  outline.contours.push_back(std::move(contour));
}

// A stroke as filled shapes: a bar for each segment and a round joint at each point.
void AddStroke(Outline& outline, const Stroke& stroke, double scale, double x, double y) {
  const double half = kStroke * scale / 2;
  std::vector<Point> points;
  for (const Point& p : stroke) points.push_back({x + p.x * scale, y + p.y * scale});
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    const Point a = points[i], b = points[i + 1];
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    if (length == 0) continue;
    const double nx = -(b.y - a.y) / length * half, ny = (b.x - a.x) / length * half;
    AddTurned(
        outline,
        {{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}});
  }
  for (const Point& p : points) {
    Contour joint;
    for (int k = 0; k < 8; ++k) {
      const double a = (k + 0.5) * std::numbers::pi / 4;
      joint.push_back({p.x + half * std::cos(a), p.y + half * std::sin(a)});
    }
    AddTurned(outline, std::move(joint));
  }
}

}  // namespace

double TextWidth(std::string_view text, double size) {
  if (text.empty()) return 0;
  const double scale = size / kDesignHeight;
  // The last glyph ends at its ink, not its advance.
  return (static_cast<double>(text.size() - 1) * kAdvance + 6.2 + kStroke) * scale;
}

Outline TextOutline(std::string_view text, double x, double y, double size) {
  Outline outline;
  const double scale = size / kDesignHeight;
  const double half = kStroke * scale / 2;
  for (std::size_t i = 0; i < text.size(); ++i)
    for (const Stroke& stroke : StrokesOf(text[i]))
      AddStroke(outline, stroke, scale, x + half + static_cast<double>(i) * kAdvance * scale,
                y - size);
  return outline;
}

}  // namespace board
