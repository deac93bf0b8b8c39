#include "board/raster.h"

#include <algorithm>
#include <cmath>

namespace board {
namespace {

// Its square must equal kSamplesPerPixel, by which Paint divides; change the two together.
constexpr int kGrid = 4;  // samples a pixel along each axis

// An edge in sample space, from its upper to its lower end, and which way it ran.
struct Edge {
  double x0, y0, x1, y1;
  int winding;
};

struct Crossing {
  double x;
  int winding;
};

std::vector<Edge> EdgesOf(const Outline& outline, const Transform& t) {
  std::vector<Edge> edges;
  const double scale = t.scale * kGrid;
  for (const Contour& contour : outline.contours)
    for (std::size_t i = 0; i < contour.size(); ++i) {
      const Point& a = contour[i];
      const Point& b = contour[(i + 1) % contour.size()];
      const double ax = a.x * scale + t.dx * kGrid, ay = a.y * scale + t.dy * kGrid;
      const double bx = b.x * scale + t.dx * kGrid, by = b.y * scale + t.dy * kGrid;
      if (ay == by) continue;  // a level edge crosses no sample row
      if (ay < by)
        edges.push_back({ax, ay, bx, by, 1});
      else
        edges.push_back({bx, by, ax, ay, -1});
    }
  return edges;
}

}  // namespace

Coverage Rasterise(const Outline& outline, const Transform& transform, int width, int height,
                   FillRule rule) {
  return RasteriseColumns(outline, transform, 0, width, height, rule);
}

Coverage RasteriseColumns(const Outline& outline, const Transform& transform, int left, int width,
                          int height, FillRule rule) {
  Coverage coverage;
  coverage.width = width;
  coverage.height = height;
  coverage.samples.assign(static_cast<std::size_t>(width) * height, 0);
  std::vector<Edge> edges = EdgesOf(outline, transform);
  std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.y0 < b.y0; });
  std::vector<Crossing> crossings;
  // The edges a row may cross: those begun above it, less those it is past. Keeping
  // them spares every row a walk over all the edges above it, which for a line of text
  // flattened into many short edges was most of its cost. The crossings are sorted
  // anyway, and two at the same x bound no sample between them, so the edges' order
  // here changes no pixel.
  std::vector<const Edge*> active;
  std::size_t next = 0;
  const int first_column = left * kGrid, end_column = (left + width) * kGrid;
  for (int row = 0; row < height * kGrid; ++row) {
    // Samples sit at the centres of the sample grid's cells.
    const double y = row + 0.5;
    while (next < edges.size() && edges[next].y0 <= y) active.push_back(&edges[next++]);
    std::erase_if(active, [y](const Edge* e) { return y >= e->y1; });
    if (active.empty() && next == edges.size()) break;  // no edge left below
    crossings.clear();
    for (const Edge* e : active)
      crossings.push_back({e->x0 + (y - e->y0) * (e->x1 - e->x0) / (e->y1 - e->y0), e->winding});
    std::sort(crossings.begin(), crossings.end(),
              [](const Crossing& a, const Crossing& b) { return a.x < b.x; });
    std::uint8_t* line = &coverage.samples[static_cast<std::size_t>(row / kGrid) * width];
    int winding = 0;
    for (std::size_t i = 0; i + 1 < crossings.size(); ++i) {
      winding += crossings[i].winding;
      const bool inside = rule == FillRule::NonZero ? winding != 0 : (winding & 1) != 0;
      if (!inside) continue;
      // The samples whose centres lie in [left, right).
      const int from = std::max(first_column, static_cast<int>(std::ceil(crossings[i].x - 0.5)));
      const int to = std::min(end_column, static_cast<int>(std::ceil(crossings[i + 1].x - 0.5)));
      for (int column = from; column < to; ++column) ++line[column / kGrid - left];
    }
  }
  return coverage;
}

void Paint(pixels::Picture& image, const Coverage& coverage, int x, int y, pixels::Rgb colour) {
  for (int row = 0; row < coverage.height; ++row) {
    const int iy = y + row;
    if (iy < 0 || iy >= image.height) continue;
    for (int column = 0; column < coverage.width; ++column) {
      const int ix = x + column;
      const int covered = coverage.At(column, row);
      if (ix < 0 || ix >= image.width || covered == 0) continue;
      std::uint8_t* p = &image.rgb[(static_cast<std::size_t>(iy) * image.width + ix) * 3];
      const std::uint8_t channels[3] = {colour.red, colour.green, colour.blue};
      for (int c = 0; c < 3; ++c)
        p[c] = static_cast<std::uint8_t>(
            (p[c] * (kSamplesPerPixel - covered) + channels[c] * covered + kSamplesPerPixel / 2) /
            kSamplesPerPixel);
    }
  }
}

void FillRectangle(pixels::Picture& image, int x, int y, int width, int height,
                   pixels::Rgb colour) {
  for (int iy = std::max(0, y); iy < std::min(image.height, y + height); ++iy)
    for (int ix = std::max(0, x); ix < std::min(image.width, x + width); ++ix) {
      std::uint8_t* p = &image.rgb[(static_cast<std::size_t>(iy) * image.width + ix) * 3];
      p[0] = colour.red;
      p[1] = colour.green;
      p[2] = colour.blue;
    }
}

}  // namespace board
