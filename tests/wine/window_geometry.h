#pragma once

#include <sstream>
#include <string>

#include "../e2e/x_window.h"
#include "wine_prefix.h"

namespace wine {

// Where a window of the program is, as the program's own system reports it through the
// Windows helper: "screen W H dpi D frame L T W H client W H at X Y", the client
// area's place being its top left corner on the screen. All zero when the helper
// printed nothing of the kind.
struct Geometry {
  int screen_width = 0, screen_height = 0, dpi = 0;
  e2e::Rect frame;
  e2e::Rect client;
};

// The geometry of the window with that title; `code`, when given, is the helper's exit
// code, not 0 when no window has the title.
inline Geometry GeometryOf(WinePrefix& wine, const std::string& title, int* code = nullptr) {
  std::istringstream in(wine.Helper({"geometry", title}, code));
  Geometry g;
  std::string word;
  in >> word >> g.screen_width >> g.screen_height >> word >> g.dpi >> word >> g.frame.left >>
      g.frame.top >> g.frame.width >> g.frame.height >> word >> g.client.width >> g.client.height >>
      word >> g.client.left >> g.client.top;
  return g;
}

}  // namespace wine
