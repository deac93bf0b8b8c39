#pragma once

// The Win32 windows behind the window parts. Only the Win32 implementation and the
// Win32 tests see this header.

#include <windows.h>

#include <string>
#include <vector>

#include "platform/kit/widgets.h"

namespace platform {

struct Form::Native {
  HWND hwnd = nullptr;
  // The screen's pixels per inch when the form was made: its layout, given at 96,
  // is scaled by dpi / 96 as a whole.
  int dpi = 96;
  std::vector<Button*> buttons;
  HWND focus = nullptr;  // the control that had the focus when the form was last active
  HFONT font = nullptr;  // the buttons' font, made with the first button
};

struct Memo::Native {
  HWND hwnd = nullptr;
  HFONT font = nullptr;
  HBRUSH background = nullptr;
  pixels::Rgb color{255, 255, 255};
  SystemColor font_color = SystemColor::WindowText;
  WNDPROC edit_proc = nullptr;  // the EDIT control's own procedure, behind the box's
};

struct Button::Native {
  HWND hwnd = nullptr;
};

// What a key does to the form's buttons that the system's dialog keys do not: Return
// clicks the focused button, however it got the focus (Space is the button's own).
// True when the message was used up.
bool HandleButtonKey(const Form& form, const MSG& message);

// The program's icon from its resources at that size (0 by 0: the system's default
// size), shared by every window; nothing for a program without one.
HICON ProgramIcon(int width, int height);

// A length of a layout given at 96 pixels per inch, at `dpi`: at another resolution
// every length grows with it, as the fonts do.
int Scaled(int length, int dpi);

// A window's text, as single bytes of the system's code page.
std::string WindowText(HWND hwnd);

// A text of the program's, which is UTF-8, for the system's Unicode calls.
std::wstring Wide(const std::string& text);

// The face name, size in points and boldness of a font handle, at the screen's
// resolution.
FontSpec DescribeFont(HFONT font);

}  // namespace platform
