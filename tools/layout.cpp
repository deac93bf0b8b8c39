// Prints where the main window's buttons are, for the scripts
// that click them from outside (screenshots, the window benchmark):
//   next_x=217 and so on, one NAME=NUMBER a line, which the scripts read as data.
// The numbers come from the window's own layout, so the scripts never restate them.
#include <cstdio>

#include "window/frm_main_layout.h"

int main() {
  namespace layout = Main::layout;
  std::printf("client_width=%d\nclient_height=%d\n", layout::kClientWidth, layout::kClientHeight);
  std::printf("buttons_y=%d\n", layout::CentreY(layout::kNextButton));
  std::printf("next_x=%d\n", layout::CentreX(layout::kNextButton));
  std::printf("switch_x=%d\n", layout::CentreX(layout::kSwitchButton));
  std::printf("copy_x=%d\n", layout::CentreX(layout::kCopyButton));
  std::printf("exit_x=%d\n", layout::CentreX(layout::kExitButton));
  return 0;
}
