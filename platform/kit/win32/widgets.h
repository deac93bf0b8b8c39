#pragma once

// The Win32 windows behind the window parts. Only the Win32 implementation and the
// Win32 tests see this header.

#include <windows.h>

#include "platform/kit/widgets.h"

namespace platform {

struct Form::Native {
  HWND hwnd = nullptr;
};

struct Memo::Native {
  HWND hwnd = nullptr;
  HFONT font = nullptr;
  HBRUSH background = nullptr;
  Rgb color{255, 255, 255};
  SystemColor font_color = SystemColor::WindowText;
};

struct Button::Native {
  HWND hwnd = nullptr;
  HFONT font = nullptr;
};

// The face name, size in points and boldness of a font handle, at the screen's
// resolution.
FontSpec DescribeFont(HFONT font);

}  // namespace platform
