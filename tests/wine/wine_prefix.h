#pragma once

// A fresh Wine prefix per case, copied from a booted one, with quorvale.exe and the
// small Windows helper that reads what only a Windows program can; shared by the
// end-to-end suites of the Windows build.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "../e2e/context_menu.h"
#include "../e2e/process.h"
#include "../e2e/window_scenarios.h"
#include "../e2e/x11.h"
#include "../support/temp_dir.h"
#include "platform/os/unicode.h"
#include "window/frm_main_layout.h"

namespace wine {

namespace fs = std::filesystem;

inline std::string FromHex(const std::string& hex) {
  std::string bytes;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
    bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
  return bytes;
}

inline std::string Required(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

// UTF-16 text as the Windows helper's launchw and clipsetw take it: four hex digits a
// unit.
inline std::string HexUnits(const std::u16string& text) {
  std::string hex;
  char unit[5];
  for (const char16_t c : text) {
    std::snprintf(unit, sizeof unit, "%04X", static_cast<unsigned>(c));
    hex += unit;
  }
  return hex;
}

// One Wine prefix of its own, with or without the diagram font's file in its Fonts.
class WinePrefix {
 public:
  enum class Font { Missing, Present };

  explicit WinePrefix(Font font = Font::Missing) {
    e2e::Output({"cp", "-a", Required("QUORVALE_WINE_TEMPLATE"), prefix().string()});
    if (font == Font::Present)
      WriteFileBytes(DriveC() / "windows" / "Fonts" / "dgha____.ttf", "not really a font");
  }
  ~WinePrefix() { WineServer("-k"); }

  fs::path prefix() const { return dir_ / "prefix"; }
  fs::path DriveC() const { return prefix() / "drive_c"; }
  fs::path Report() const { return DriveC() / "test960.txt"; }

  // Without winemenubuilder, a shortcut or file type that a program registers leaves no
  // desktop entry in the home folder.
  std::vector<std::string> Env() const {
    return {"WINEPREFIX=" + prefix().string(), "WINEDEBUG=-all",
            "WINEDLLOVERRIDES=winemenubuilder.exe=d"};
  }

  // Starts quorvale.exe with the arguments wine passes on; `env` joins Env().
  pid_t Start(const std::vector<std::string>& arguments, const std::vector<std::string>& env = {}) {
    return StartExe(Exe(), arguments, env);
  }

  // Starts a Windows program (a Unix path, or a path in the prefix such as C:\...);
  // `env` joins Env(). With `output`, its standard output goes to the pipe *output, so
  // the caller can wait for what it prints.
  pid_t StartExe(const std::string& exe, const std::vector<std::string>& arguments,
                 const std::vector<std::string>& env = {}, int* output = nullptr) {
    std::vector<std::string> argv = {"wine", exe};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<std::string> all = Env();
    all.insert(all.end(), env.begin(), env.end());
    const e2e::Launch launch{.argv = argv, .cwd = dir_.path(), .env = e2e::TestEnvironment(all)};
    return output != nullptr ? e2e::StartWithOutput(launch, output) : e2e::Start(launch);
  }

  // Starts quorvale.exe as Start does, after the bash commands `setup`, which change what
  // it inherits: limits, signals, descriptors, the environment.
  pid_t StartAfter(const std::string& setup, const std::vector<std::string>& arguments) {
    std::vector<std::string> argv = {"bash", "-c", setup + "\nexec wine \"$@\"", "bash", Exe()};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    return e2e::Start({.argv = argv, .cwd = dir_.path(), .env = e2e::TestEnvironment(Env())});
  }

  // Starts the prefix's Wine server now, to run until the prefix goes: one started by a
  // program would inherit that program's limits.
  void StartServer() { WineServer("-p"); }

  // Waits until every program of the prefix has ended and its registry is on disk.
  void WaitIdle() { WineServer("-w"); }

  // Starts quorvale.exe with exactly this Windows command line after its own path.
  pid_t StartWithCommandLine(const std::string& tail) { return StartCommand(Exe() + " " + tail); }

  // Starts exactly this Windows command line, as a script's CreateProcess would (wine
  // quotes each argument of its own, which some programs read differently); the process
  // ends with the command's exit code.
  pid_t StartCommand(const std::string& command_line) {
    return StartExe(Helper(), {"launch"}, {"QUORVALE_COMMAND_LINE=" + command_line});
  }

  // Runs the Windows helper in this prefix and returns what it printed.
  std::string Helper(const std::vector<std::string>& arguments, int* code = nullptr) {
    std::vector<std::string> argv = {Helper()};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    return Wine(argv, code);
  }

  // Runs a Windows program (such as reg) in this prefix to its end.
  std::string Wine(const std::vector<std::string>& arguments, int* code = nullptr) {
    return e2e::Output(InPrefix("wine", arguments), code);
  }

  // `program` and its arguments as a command that runs it with this prefix's Env().
  std::vector<std::string> InPrefix(const std::string& program,
                                    const std::vector<std::string>& arguments) const {
    std::vector<std::string> argv = {"env"};
    for (const std::string& var : Env()) argv.push_back(var);
    argv.push_back(program);
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    return argv;
  }

  // Starts the Windows helper in this prefix; with `output`, its output goes to the pipe
  // *output, so the caller can wait for what it prints.
  pid_t StartHelper(const std::vector<std::string>& arguments, int* output = nullptr) {
    return StartExe(Helper(), arguments, {}, output);
  }

  // The clipboard's CF_TEXT up to its terminating NUL, which must be there.
  std::string ClipboardBytes() {
    std::string bytes = FromHex(Helper({"clipread"}));
    if (bytes.empty() || bytes.back() != '\0') return "<no terminating NUL>";
    bytes.pop_back();
    return bytes;
  }
  // Makes the UTF-8 text the clipboard's only content, as CF_UNICODETEXT.
  void SetClipboardUnicode(const std::string& text) {
    Helper({"clipsetw", HexUnits(platform::Utf16FromUtf8(text))});
  }

  std::string BoxText(const std::string& title) { return FromHex(Helper({"boxtext", title})); }
  // The box's text as UTF-8, from its UTF-16: every character it shows, whatever the
  // prefix's ANSI code page; a marker in <> when that is no Unicode text.
  std::string BoxTextUtf8(const std::string& title) {
    const std::string hex = Helper({"boxtextw", title});
    std::u16string units;
    for (std::size_t i = 0; i + 3 < hex.size(); i += 4)
      units += static_cast<char16_t>(std::stoi(hex.substr(i, 4), nullptr, 16));
    return platform::Utf8FromUtf16(units).value_or("<no Unicode text>");
  }

  // Waits until the keys typed next reach the menu's loop of the foreground thread, or
  // the entry of the dialog it made active; false when they do not within 30 s. Wine
  // maps a menu before its loop reads the keys.
  bool WaitForKeyboard(e2e::KeysFor target) {
    return e2e::WaitFor(
        [&] {
          std::vector<std::string> fields(1);  // menu, active class, title, focus class
          for (const char c : Helper({"keyboard"}))
            if (c == '\t')
              fields.emplace_back();
            else if (c != '\r' && c != '\n')
              fields.back() += c;
          if (target == e2e::KeysFor::Menu) return fields[0] == "menu";
          return fields.size() == 4 && fields[0] == "-" && fields[1] == "#32770" &&
                 fields[3] == "Edit";
        },
        std::chrono::seconds(30));
  }

  // Waits for the program's message box titled `title`, answers it with Return and
  // returns its text once it has gone; a marker in <> when none came or it stayed.
  std::string AnsweredBox(const std::string& title) {
    const std::string box = e2e::WaitForWindow(title, std::chrono::seconds(60));
    if (box.empty()) return "<no box titled " + title + ">";
    const std::string text = BoxText(title);
    e2e::PressKey(box, "Return");
    if (!e2e::WaitFor([&title] { return !e2e::WindowShown(title); }, std::chrono::seconds(10)))
      return "<the box stayed: " + text + ">";
    return text;
  }

  // Clicks "Copy" in the main window and returns what reached the clipboard.
  std::string CopiedText(const std::string& window) {
    return e2e::CopiedThroughMarker(
        window,
        [this](const std::string& marker) {
          Helper({"clipset", marker});
        },
        [this] { return ClipboardBytes(); }, std::chrono::seconds(30));
  }

  // Starts the helper holding the clipboard open until the file `release` exists, its
  // process id in *holder, and waits until it holds it; false when it did not within a
  // minute.
  bool HoldClipboard(const fs::path& release, pid_t* holder) {
    int output = -1;
    *holder = StartHelper({"cliphold", "Z:" + release.string()}, &output);
    const bool holding = e2e::WaitForLine(output, "holding", std::chrono::seconds(60));
    close(output);
    return holding;
  }

  const TempDir& dir() const { return dir_; }
  static std::string Exe() { return Required("QUORVALE_WINDOWS_BUILD") + "/quorvale.exe"; }
  static std::string HelperExe() { return Helper(); }

 private:
  void WineServer(const char* flag) { e2e::Output(InPrefix("wineserver", {flag})); }

  static std::string Helper() {
    return Required("QUORVALE_WINDOWS_BUILD") + "/tests/wine_helper.exe";
  }
  TempDir dir_;
};

class WineTest : public testing::Test {
 protected:
  void SetUp() override {
    if (Required("QUORVALE_WINE_TEMPLATE").empty() || Required("QUORVALE_WINDOWS_BUILD").empty())
      GTEST_SKIP() << "QUORVALE_WINE_TEMPLATE and QUORVALE_WINDOWS_BUILD are not set";
  }
};

}  // namespace wine
