#pragma once

#include "pixels/picture.h"

// A picture the program hands to the desktop, as plain pixels: the kit knows nothing
// of what it shows, so it takes no board or position, only rows of colour and the
// resolution they were drawn for.
namespace platform {

// Picture formats count pixels per metre; 96 dpi is the 3780 that every program
// writes for it.
constexpr int DotsPerMetre(int dots_per_inch) {
  return (dots_per_inch * 10000 + 127) / 254;
}

// Makes the picture the clipboard's only content, as PNG and, where the system has a
// bitmap format of its own, as that too. Raises Exception("Cannot open clipboard")
// when another program holds the clipboard, which then keeps what it had.
void PutClipboardPicture(const pixels::Picture& picture);

}  // namespace platform
