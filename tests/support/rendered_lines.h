#pragma once

#include <string>

#include "position/line_list.h"

// A view's lines for the current position, from its renderer (Generate::FillText or
// Generate::FillDiagram), as the window must show them.
inline LineList Rendered(void (*render)(LineList&)) {
  LineList lines;
  render(lines);
  return lines;
}

// The lines as "Copy" must put them on the clipboard: each followed by CR LF.
inline std::string WithCrLfAfterEach(const LineList& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}
