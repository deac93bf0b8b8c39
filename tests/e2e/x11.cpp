#include "x11.h"

#include <cstdlib>

#include "process.h"

namespace e2e {
namespace {

std::string Anchored(const std::string& title) {
  std::string pattern = "^";
  for (char c : title) {
    if (std::string("\\^$.|?*+()[]{}").find(c) != std::string::npos) pattern += '\\';
    pattern += c;
  }
  return pattern + "$";
}

std::string FindWindow(const std::string& title) {
  int code = 0;
  const std::string found =
      OutputWithoutErrors({"xdotool", "search", "--onlyvisible", "--name", Anchored(title)}, &code);
  return code == 0 ? found.substr(0, found.find('\n')) : "";
}

}  // namespace

bool WindowShown(const std::string& title) {
  return !FindWindow(title).empty();
}

std::string WaitForWindow(const std::string& title, std::chrono::milliseconds timeout) {
  std::string found;
  WaitFor([&] { return !(found = FindWindow(title)).empty(); }, timeout);
  return found;
}

std::pair<int, int> WindowSize(const std::string& window) {
  // "WIDTH=458" and "HEIGHT=523" among the lines of --shell output.
  const std::string out = Output({"xdotool", "getwindowgeometry", "--shell", window});
  const auto value = [&out](const std::string& name) {
    const auto at = out.find(name + "=");
    return at == std::string::npos ? -1 : std::stoi(out.substr(at + name.size() + 1));
  };
  return {value("WIDTH"), value("HEIGHT")};
}

void Focus(const std::string& window) {
  Output({"xdotool", "windowfocus", "--sync", window});
}

void PressKey(const std::string& window, const std::string& key) {
  Focus(window);
  Output({"xdotool", "key", key});
}

void ClickAt(const std::string& window, int x, int y, int button) {
  // No wait for the program here: it handles its input in order, so the effect of a
  // click shows in whatever the test reads through a later click (the clipboard after
  // "Copy"), and the test polls for that. No --sync either: the X server takes the move
  // and the click in order anyway, and xdotool's wait for the pointer stalls for
  // seconds when the pointer is already at that point.
  Output({"xdotool", "mousemove", "--window", window, std::to_string(x), std::to_string(y), "click",
          std::to_string(button)});
}

void ClickButton(const std::string& window, const platform::Bounds& button) {
  ClickAt(window, Main::layout::CentreX(button), Main::layout::CentreY(button));
}

void CloseFromTitleBar(const std::string& window) {
  const char* program = std::getenv("QUORVALE_X_CLOSE_PROGRAM");  // when moved elsewhere
  Output({program != nullptr ? program : QUORVALE_X_CLOSE, window});
}

std::string ClipboardText() {
  return Output({"xclip", "-o", "-selection", "clipboard"}, nullptr, /*raw=*/true);
}

void SetClipboardText(const std::string& text) {
  // xclip stays behind to serve the text until another program takes the clipboard;
  // its output must not hold the pipe Output reads to its end.
  Output(
      {"sh", "-c", "printf %s \"$1\" | xclip -i -selection clipboard >/dev/null 2>&1", "sh", text});
}

}  // namespace e2e
