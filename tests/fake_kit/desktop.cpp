#include "platform/kit/desktop.h"

#include "platform/kit/event.h"
#include "platform/os/exception.h"
#include "tests/fake_kit/fake_kit.h"

// The fake desktop: the clipboard, the error boxes, the browsed addresses and the
// loaded fonts are records that tests read, and the clipboard and the browser fail as
// the real ones do while the test says so.
namespace fake_kit {

Desktop& desktop() {
  static Desktop the_desktop;
  return the_desktop;
}

void ResetDesktop() {
  desktop() = Desktop{};
}

void BrowserFails() {
  const std::function<void()> failed = desktop().browser_failure;
  if (failed) platform::HandleEvent(failed);
}

}  // namespace fake_kit

namespace platform {

void PutClipboardText(const std::string& text) {
  fake_kit::Desktop& desktop = fake_kit::desktop();
  if (desktop.clipboard_held) throw Exception("Cannot open clipboard");
  desktop.clipboard = text;
  desktop.clipboard_picture.reset();
}

void OpenInBrowser(const std::string& url, const std::function<void()>& failed_later) {
  fake_kit::Desktop& desktop = fake_kit::desktop();
  if (desktop.no_browser) throw Exception("Cannot open the web browser");
  desktop.browsed.push_back(url);
  desktop.browser_failure = failed_later;
}

bool ShowErrorBox(const std::string& title, const std::string& text) {
  fake_kit::desktop().error_boxes.push_back({title, text});
  return true;
}

void LoadFontFile(const std::string& path) {
  fake_kit::desktop().loaded_fonts.push_back(path);
}

}  // namespace platform
