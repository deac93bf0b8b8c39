#include "platform/kit/picture_window.h"

#include "platform/kit/event.h"

namespace platform {

// One key, two meanings, so that a projector's full screen is left with the key that
// closes the window everywhere else, and a second Escape closes it.
void PictureWindow::KeyPressed(PictureWindowKey key) {
  HandleEvent([this, key] {
    switch (key) {
      case PictureWindowKey::F11:
        SetFullScreen(!FullScreen());
        break;
      case PictureWindowKey::Escape:
        if (FullScreen())
          SetFullScreen(false);
        else
          Close();
        break;
    }
  });
}

}  // namespace platform
