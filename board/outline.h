#pragma once

#include <vector>

// A filled shape as the rasteriser takes it: closed polygons, curves already flattened,
// in the units of the drawing (y downwards). Which parts are inside follows the fill
// rule; the drawing's own outlines are meant for the nonzero rule, holes running the
// other way round.
namespace board {

struct Point {
  double x = 0;
  double y = 0;
};

// One closed polygon; the last point joins the first.
using Contour = std::vector<Point>;

struct Outline {
  std::vector<Contour> contours;

  void Append(const Outline& other) {
    contours.insert(contours.end(), other.contours.begin(), other.contours.end());
  }
};

}  // namespace board
