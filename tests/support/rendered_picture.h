#pragma once

// Pictures as the suites look at them: an SVG rendered by rsvg-convert (package
// librsvg2-bin) and decoded with netpbm's pngtopnm into plain RGB, so that squares of
// two pictures can be set side by side.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "temp_dir.h"

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;  // rows from the top, three bytes a pixel

  const std::uint8_t* At(int x, int y) const {
    return &rgb[(static_cast<std::size_t>(y) * width + x) * 3];
  }
};

// A binary PPM (P6, maxval 255) as pngtopnm writes it; an empty picture otherwise.
inline Picture ReadPpm(const std::string& bytes) {
  Picture picture;
  std::istringstream in(bytes);
  std::string magic;
  int maxval = 0;
  in >> magic >> picture.width >> picture.height >> maxval;
  if (magic != "P6" || maxval != 255 || !in) return {};
  in.get();  // the one blank after the header
  const std::size_t size = static_cast<std::size_t>(picture.width) * picture.height * 3;
  const std::size_t start = static_cast<std::size_t>(in.tellg());
  if (bytes.size() < start + size) return {};
  picture.rgb.assign(bytes.begin() + static_cast<std::ptrdiff_t>(start),
                     bytes.begin() + static_cast<std::ptrdiff_t>(start + size));
  return picture;
}

// The SVG file rendered at width × height pixels; empty when a tool failed.
inline Picture RenderSvg(const std::filesystem::path& svg, int width, int height) {
  TempDir dir;
  const std::filesystem::path ppm = dir / "picture.ppm";
  const std::string command = "rsvg-convert -w " + std::to_string(width) + " -h " +
                              std::to_string(height) + " '" + svg.string() + "' | pngtopnm >'" +
                              ppm.string() + "'";
  if (std::system(command.c_str()) != 0) return {};
  return ReadPpm(ReadFileBytes(ppm));
}

// The mean difference per channel between a w × h area of `a` at (ax, ay) and one of
// `b` at (bx, by): 0 for the same pixels, up to 255.
inline double MeanDifference(const Picture& a, int ax, int ay, const Picture& b, int bx, int by,
                             int w, int h) {
  long total = 0;
  for (int y = 0; y < h; ++y) {
    const std::uint8_t* p = a.At(ax, ay + y);
    const std::uint8_t* q = b.At(bx, by + y);
    for (int i = 0; i < w * 3; ++i) total += std::abs(p[i] - q[i]);
  }
  return static_cast<double>(total) / (w * h * 3);
}
