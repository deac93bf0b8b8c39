#pragma once

#include <windows.h>

namespace platform {

// The clipboard needs an owner window: opened without one, SetClipboardData fails. The
// text and the picture share one hidden window; one that could not be made is tried
// again the next time.
HWND ClipboardOwner();

}  // namespace platform
