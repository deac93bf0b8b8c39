/*
 * Shows an ownerless, task-modal error box and waits until it is closed.
 */
#include <windows.h>

#include "platform/error_box.h"

namespace platform {

void ShowErrorBox(const std::string& title, const std::string& text) {
  MessageBoxA(nullptr, text.c_str(), title.c_str(), MB_TASKMODAL | MB_ICONSTOP | MB_OK);
}

}  // namespace platform
