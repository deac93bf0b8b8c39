/*
 * Asks the X server about windows through Xlib. Each public function opens its own display
 * connection, which DisplayPtr closes on every return path, so the one thing that outlives a call
 * is the process-wide error handler. Without a display, or for a window that cannot be read,
 * callers get an empty image or a zero rectangle.
 */
#include "x_window.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <memory>

namespace e2e {
namespace {

struct DisplayCloser {
  void operator()(Display* display) const { XCloseDisplay(display); }
};
using DisplayPtr = std::unique_ptr<Display, DisplayCloser>;

// A window that is gone (the program ended) makes a call fail, not the test end.
int IgnoreError(Display*, XErrorEvent*) {
  return 0;
}

DisplayPtr Open() {
  // Xlib's default handler exits the process on a protocol error, so this is replaced before the
  // first request is sent.
  XSetErrorHandler(IgnoreError);
  return DisplayPtr(XOpenDisplay(nullptr));
}

::Window Id(const std::string& window) {
  // Read as decimal, the form ScreenWindow returns; an empty string makes std::stoul throw.
  return static_cast<::Window>(std::stoul(window));
}

// The window's area on the root window; with its border when `outer`.
Rect OnRoot(Display* display, ::Window window, bool outer = false) {
  XWindowAttributes attributes{};
  if (!XGetWindowAttributes(display, window, &attributes)) return {};
  int x = 0, y = 0;
  ::Window child = 0;
  XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child);
  const int border = outer ? attributes.border_width : 0;
  // With a border of 2, a 458 by 523 window whose inside starts at (100, 50) gives {98, 48, 462,
  // 527}.
  return {x - border, y - border, attributes.width + 2 * border, attributes.height + 2 * border};
}

}  // namespace

Image WindowImage(const std::string& window) {
  DisplayPtr display = Open();
  if (!display) return {};
  XWindowAttributes attributes{};
  if (!XGetWindowAttributes(display.get(), Id(window), &attributes)) return {};
  XImage* shot = XGetImage(display.get(), Id(window), 0, 0, attributes.width, attributes.height,
                           AllPlanes, ZPixmap);
  if (shot == nullptr) return {};
  Image image{attributes.width, attributes.height, {}};
  image.pixels.reserve(static_cast<std::size_t>(image.width) * image.height);
  // Row by row, as Image::At indexes; the mask drops whatever a 32-bit visual keeps above the
  // colour.
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x)
      image.pixels.push_back(static_cast<std::uint32_t>(XGetPixel(shot, x, y) & 0xFFFFFF));
  XDestroyImage(shot);
  return image;
}

Image WindowIcon(const std::string& window) {
  DisplayPtr display = Open();
  if (!display) return {};
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  const Atom icon = XInternAtom(display.get(), "_NET_WM_ICON", False);
  if (XGetWindowProperty(display.get(), Id(window), icon, 0, 1L << 24, False, XA_CARDINAL, &type,
                         &format, &count, &after, &data) != Success ||
      data == nullptr)
    return {};
  // Width, height and the ARGB pixels, image after image; Xlib hands 32-bit items as longs.
  const auto* items = reinterpret_cast<const unsigned long*>(data);
  Image largest;
  // Each image takes two items and its pixels: 16 by 16 ends at 258, and a 32 by 32 after it at
  // 1284. An image claiming more items than were read ends the walk before its pixels are touched.
  for (unsigned long at = 0; at + 2 <= count;) {
    const int width = static_cast<int>(items[at]), height = static_cast<int>(items[at + 1]);
    const unsigned long size = static_cast<unsigned long>(width) * height;
    if (width <= 0 || height <= 0 || at + 2 + size > count) break;
    // Only widths are compared, so the first of equally wide images stays.
    if (width > largest.width) {
      largest = {width, height, {}};
      for (unsigned long i = 0; i < size; ++i)
        largest.pixels.push_back(static_cast<std::uint32_t>(items[at + 2 + i] & 0xFFFFFFFF));
    }
    at += 2 + size;
  }
  XFree(data);
  return largest;  // here with the alpha byte kept, 0xAARRGGBB
}

Rect ClientRect(const std::string& window) {
  DisplayPtr display = Open();
  return display ? OnRoot(display.get(), Id(window)) : Rect{};
}

Rect FrameRect(const std::string& window) {
  DisplayPtr display = Open();
  if (!display) return {};
  // Up to the root's child: a window manager reparents the window into its frame.
  ::Window at = Id(window);
  // The climb stops at the window directly below the root. The root itself has parent 0, so an id
  // from ScreenWindow stays where it is.
  for (;;) {
    ::Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display.get(), at, &root, &parent, &children, &count)) break;
    // Xlib allocates the child list even though only the parent is wanted.
    if (children != nullptr) XFree(children);
    if (parent == root || parent == 0) break;
    at = parent;
  }
  return OnRoot(display.get(), at, /*outer=*/true);
}

std::string ScreenWindow() {
  DisplayPtr display = Open();
  if (!display) return "0";
  return std::to_string(DefaultRootWindow(display.get()));
}

std::pair<int, int> ScreenSize() {
  DisplayPtr display = Open();
  if (!display) return {0, 0};
  return {DisplayWidth(display.get(), DefaultScreen(display.get())),
          DisplayHeight(display.get(), DefaultScreen(display.get()))};
}

}  // namespace e2e
