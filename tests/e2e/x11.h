#pragma once

#include <chrono>
#include <string>

#include "window/frm_main_layout.h"

// Finding and driving windows of the X server in DISPLAY, through xdotool and xclip.
namespace e2e {

// The id of a mapped window whose title is exactly `title`, or "" when none shows up
// within `timeout`.
std::string WaitForWindow(const std::string& title, std::chrono::milliseconds timeout);

// True while a mapped window has exactly this title.
bool WindowShown(const std::string& title);

// Width and height of the window's client area.
std::pair<int, int> WindowSize(const std::string& window);

// Gives the window the keyboard focus and waits until it has it.
void Focus(const std::string& window);

// Gives the window the keyboard focus and presses a key on it.
void PressKey(const std::string& window, const std::string& key);

// Clicks a mouse button (1 left, 3 right) at a point of the window's client area.
void ClickAt(const std::string& window, int x, int y, int button = 1);

// Clicks the middle of one of the main window's buttons (Main::layout).
void ClickButton(const std::string& window, const platform::Bounds& button);

// Asks the window to close, as its title bar's close box does (WM_DELETE_WINDOW).
void CloseFromTitleBar(const std::string& window);

// The clipboard's text, byte for byte.
std::string ClipboardText();

// Makes `text` the clipboard's, owned by an xclip process until another program
// takes the clipboard.
void SetClipboardText(const std::string& text);

}  // namespace e2e
