#pragma once

#include <string>

// A message box with no owner window, modal for the whole program, a stop icon and a
// single OK button. Returns once the user has closed it.
namespace platform {

void ShowErrorBox(const std::string& title, const std::string& text);

}  // namespace platform
