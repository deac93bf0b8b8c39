#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What the X server itself knows of a window, read with Xlib: its pixels, its icon and
// where it and the window manager's frame around it lie on the screen.
namespace e2e {

struct Image {
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;  // 0xRRGGBB, row by row
  std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

struct Rect {
  int left = 0, top = 0, width = 0, height = 0;
};

// The window's client area as shown now.
Image WindowImage(const std::string& window);

// The largest image of the window's _NET_WM_ICON; empty when it has none.
Image WindowIcon(const std::string& window);

// The window on the screen; its frame is the window manager's window around it, or the
// window itself where no window manager frames it.
Rect ClientRect(const std::string& window);
Rect FrameRect(const std::string& window);

// The default screen's root window, whose image is the whole screen as shown: the
// place to read a client area that the X server keeps no window of its own for.
std::string ScreenWindow();

// The width and height of the default screen.
std::pair<int, int> ScreenSize();

}  // namespace e2e
