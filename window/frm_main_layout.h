#pragma once

#include "platform/kit/widgets.h"

// Where frmMain's parts lie, in pixels at 96 pixels per inch. The form description
// builds the window from these numbers, and everything that must find a part from
// outside (the widget suites, the end-to-end suites clicking buttons, the screenshot
// and benchmark scripts) reads them from here, so the layout is written down once.
namespace Main::layout {

inline constexpr int kClientWidth = 458;
inline constexpr int kClientHeight = 523;

// The text box fills the whole client area; the buttons lie on top of its lower part.
inline constexpr platform::Bounds kDiagramBox = {0, 0, kClientWidth, kClientHeight};

inline constexpr platform::Bounds kNextButton = {30, 481, 75, 25};
inline constexpr platform::Bounds kSwitchButton = {122, 481, 75, 25};
inline constexpr platform::Bounds kCopyButton = {215, 481, 75, 25};
inline constexpr platform::Bounds kExitButton = {347, 481, 75, 25};

// The point a click from outside aims at: the middle of the part, rounded down.
constexpr int CentreX(const platform::Bounds& b) {
  return b.left + b.width / 2;
}
constexpr int CentreY(const platform::Bounds& b) {
  return b.top + b.height / 2;
}

}  // namespace Main::layout
