/*
 * Puts a picture on the fake desktop's clipboard as a copy of its size, pixels and resolution.
 */
#include "platform/kit/picture.h"
#include "platform/os/exception.h"
#include "tests/fake_kit/fake_kit.h"

namespace platform {

// One clipboard for text and pictures: either replaces what was there.
void PutClipboardPicture(const pixels::Picture& picture) {
  fake_kit::Desktop& desktop = fake_kit::desktop();
  // Checked before either record changes, so a refused call leaves the earlier text or picture in
  // place.
  if (desktop.clipboard_held) throw Exception("Cannot open clipboard");
  desktop.clipboard.reset();
  desktop.clipboard_picture = fake_kit::ClipboardPicture{picture.width,
                                                         picture.height,
                                                         {picture.rgb.begin(), picture.rgb.end()},
                                                         picture.dots_per_inch};
}

}  // namespace platform
