#pragma once

#include <chrono>
#include <string>

// Finding and driving windows of the X server in DISPLAY, through xdotool.
namespace e2e {

// The id of a mapped window whose title is exactly `title`, or "" when none shows up
// within `timeout`.
std::string WaitForWindow(const std::string& title, std::chrono::milliseconds timeout);

// True while a mapped window has exactly this title.
bool WindowShown(const std::string& title);

// Gives the window the keyboard focus and presses a key on it.
void PressKey(const std::string& window, const std::string& key);

}  // namespace e2e
