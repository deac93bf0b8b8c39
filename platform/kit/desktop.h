#pragma once

#include <functional>
#include <string>

// What the program asks of the desktop outside its own window: the clipboard, the
// error box, the web browser, and fonts that the system does not know yet.
namespace platform {

// Makes the single-byte text the clipboard's only content (as text, ended by a NUL
// where the system stores it so). Raises Exception("Cannot open clipboard") when
// another program holds the clipboard, or the text cannot be put there; the clipboard
// then keeps what it had, unless the system emptied it before it refused the text.
void PutClipboardText(const std::string& text);

// Hands the web address to the desktop's handler for it, which opens it in the user's
// web browser, and returns once the handler is started. Raises
// Exception("Cannot open the web browser") when none can be started. Where the
// handler is a program that may run as long as the browser does and tells its
// failure only by its end (xdg-open with no method for the address), it is watched
// from the message loop, and `failed_later` runs there, as an event, if it ends with
// an error.
void OpenInBrowser(const std::string& url, const std::function<void()>& failed_later = {});

// A message box with no owner window, modal for the whole program, a stop icon and a
// single OK button. Returns once the user has closed it, or false at once when the
// system could not show it (no desktop to show it on).
bool ShowErrorBox(const std::string& title, const std::string& text);

// Makes the font in the file usable by name in this program, even before the system's
// font list knows it. A file that holds no loadable font is ignored.
void LoadFontFile(const std::string& path);

}  // namespace platform
