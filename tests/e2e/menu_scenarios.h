#pragma once

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "../support/temp_dir.h"
#include "context_menu.h"
#include "position/numbering.h"
#include "process.h"
#include "window/frm_main_layout.h"
#include "window_scenarios.h"
#include "window_text.h"
#include "x11.h"

// The walks through the text box's menu items that both end-to-end suites make, each
// on its own build, with real keys and clicks: the "Go to position" dialog, "Copy PGN"
// read back by an independent chess library, "Open on lichess.org" with a stand-in URL
// handler, and the keyboard's way to the menu from a focused button.
namespace e2e {

inline constexpr char kGoToTitle[] = "Go to position";

// Opens the dialog from the menu, which a right click opens on the box or Shift+F10
// and the menu key open from wherever the focus is, and gives the dialog the keyboard
// as a window manager gives it to a new window. "" when it did not show or did not
// take the keyboard.
inline std::string OpenGoToDialog(const std::string& window, MenuBy how) {
  const std::string menu = OpenMenuFromFocus(window, how);
  if (menu.empty() || !ChooseWithKeys(menu, kChooseGoTo)) return "";
  const std::string dialog = WaitForWindow(kGoToTitle, std::chrono::seconds(30));
  if (dialog.empty()) return "";
  Focus(dialog);
  return KeyboardReaches(KeysFor::Dialog) ? dialog : "";
}

// In the open dialog: Backspace takes the selected number away, `entry` is typed key
// by key, then `then` is pressed.
inline void TypeIntoDialog(const std::string& entry, const std::vector<std::string>& then) {
  Keys({"BackSpace"});
  if (!entry.empty()) Output({"xdotool", "type", "--", entry});
  Keys(then);
}

inline bool DialogClosed() {
  return WaitFor([] { return !WindowShown(kGoToTitle); }, std::chrono::seconds(30));
}

// Goes to the number through the dialog; false when the dialog did not show or stayed.
inline bool GoTo(RunningWindow& program, int number, MenuBy how = MenuBy::RightClick) {
  if (OpenGoToDialog(program.window(), how).empty()) return false;
  TypeIntoDialog(std::to_string(number), {"Return"});
  return DialogClosed();
}

// 0, 959 and 518 in both views, the menu opened each time in another way; the box then
// shows that number's arrangement, in the view it showed. OK at once, on the number
// the dialog holds, keeps the position. Every number in every view is the core suite's
// (GoToNumber): here each way to the dialog once proves the real one is wired.
inline void ExpectGoToEachNumberInBothViews(RunningWindow& program) {
  struct Jump {
    const platform::Bounds* click;  // before the jump, none for the first
    int number;
    MenuBy how;
  };
  const Jump jumps[] = {
      {nullptr, 0, MenuBy::RightClick},
      {nullptr, 959, MenuBy::MenuKey},  // "Copy" has the focus after each reading
      {&Main::layout::kSwitchButton, 518, MenuBy::ShiftF10},
  };
  for (const Jump& jump : jumps) {
    SCOPED_TRACE("to " + std::to_string(jump.number) + " by " + Name(jump.how));
    if (jump.click != nullptr) program.Click(*jump.click);
    const std::vector<std::string> before = CrLfLines(program.CopiedText());
    const bool diagram = IsDiagram(before);
    ASSERT_TRUE(diagram || IsListing(before));
    ASSERT_TRUE(GoTo(program, jump.number, jump.how)) << "the dialog did not show or close";
    const std::vector<std::string> after = CrLfLines(program.CopiedText());
    EXPECT_TRUE(diagram ? IsDiagram(after) : IsListing(after));
    EXPECT_EQ(ShownArrangement(after), Generate::ArrangementOfNumber(jump.number));
  }
  const std::string shown = program.CopiedText();
  ASSERT_FALSE(OpenGoToDialog(program.window(), MenuBy::RightClick).empty());
  Keys({"Return"});
  ASSERT_TRUE(DialogClosed());
  EXPECT_EQ(program.CopiedText(), shown);
}

// Entries the dialog refuses: each, with Return, keeps it open, and Escape then closes
// it; the position, the view and the clipboard are as they were. The position before
// is 7, which none of them could be taken for. What the check refuses is the core
// suite's table (GoToNumber); here the empty entry and one typed key by key prove that
// the real dialog hands it what was typed.
inline void ExpectBadEntriesChangeNothing(RunningWindow& program, const Clipboard& clipboard) {
  ASSERT_TRUE(GoTo(program, 7));
  const char* const entries[] = {"", "-1"};
  for (const char* entry : entries) {
    SCOPED_TRACE(std::string("entry \"") + entry + "\"");
    const std::string shown = program.CopiedText();
    ASSERT_FALSE(OpenGoToDialog(program.window(), MenuBy::RightClick).empty());
    TypeIntoDialog(entry, {"Return", "Escape"});
    ASSERT_TRUE(DialogClosed());
    EXPECT_EQ(clipboard(), shown);
    EXPECT_EQ(program.CopiedText(), shown);
  }
  // After a refusal the dialog is still open, its entry selected again: what is typed
  // next replaces it.
  ASSERT_FALSE(OpenGoToDialog(program.window(), MenuBy::RightClick).empty());
  TypeIntoDialog("960", {"Return"});
  Output({"xdotool", "type", "--", "0"});
  Keys({"Return"});
  ASSERT_TRUE(DialogClosed());
  EXPECT_EQ(ShownArrangement(CrLfLines(program.CopiedText())), Generate::ArrangementOfNumber(0));
}

// What a paste puts in the dialog is judged as typed text, the same on both builds:
// each line break a blank, a fullwidth number no number. Each entry is put on the
// clipboard by `set_clipboard` (UTF-8), pasted with Ctrl+V over the selected number,
// and Return pressed. The position before is 7, which none of them could be taken for.
inline void ExpectPastedEntriesAreJudgedAsTyped(
    RunningWindow& program, const std::function<void(const std::string&)>& set_clipboard) {
  struct Pasted {
    const char* text;
    int taken;  // the number then shown, or -1 when refused
  } const entries[] = {
      {"312\n", 312},                                // copied from a terminal, with its newline
      {"\r\n400\r\n", 400},                          // a line of a Windows text, with its line ends
      {"312\n400", -1},                              // two numbers on two lines
      {"\xEF\xBC\x93\xEF\xBC\x91\xEF\xBC\x92", -1},  // fullwidth 312
  };
  ASSERT_TRUE(GoTo(program, 7));
  for (const Pasted& pasted : entries) {
    SCOPED_TRACE(std::string("pasted \"") + pasted.text + "\"");
    const std::string shown = program.CopiedText();
    set_clipboard(pasted.text);
    ASSERT_FALSE(OpenGoToDialog(program.window(), MenuBy::RightClick).empty());
    // A refused entry keeps the dialog open, for Escape; one taken closes it, and the
    // Escape then goes to the main window, which does nothing with it.
    Keys({"ctrl+v", "Return"});
    if (pasted.taken < 0) Keys({"Escape"});
    ASSERT_TRUE(DialogClosed());
    const std::string after = program.CopiedText();
    if (pasted.taken < 0) {
      EXPECT_EQ(after, shown);
    } else {
      EXPECT_EQ(ShownArrangement(CrLfLines(after)), Generate::ArrangementOfNumber(pasted.taken));
      ASSERT_TRUE(GoTo(program, 7));
    }
  }
}

// Escape, the Cancel button (reached by Tab twice from the entry: entry, OK, Cancel)
// and the close box leave everything as it was, whatever the entry held.
inline void ExpectCancelChangesNothing(RunningWindow& program, const Clipboard& clipboard) {
  ASSERT_TRUE(GoTo(program, 7));
  for (const char* how : {"Escape", "Tab Tab space", "close box"}) {
    SCOPED_TRACE(how);
    const std::string shown = program.CopiedText();
    const std::string dialog = OpenGoToDialog(program.window(), MenuBy::ShiftF10);
    ASSERT_FALSE(dialog.empty());
    TypeIntoDialog("0", {});
    if (std::string(how) == "Escape")
      Keys({"Escape"});
    else if (std::string(how) == "close box")
      CloseFromTitleBar(dialog);
    else
      Keys({"Tab", "Tab", "space"});
    ASSERT_TRUE(DialogClosed());
    EXPECT_EQ(clipboard(), shown);
    EXPECT_EQ(program.CopiedText(), shown);
  }
}

// "Next pos." after a jump draws new positions in the same view.
inline void ExpectNextAfterAJumpDrawsAgain(RunningWindow& program) {
  ASSERT_TRUE(GoTo(program, 0));
  const std::string jumped = program.CopiedText();
  ASSERT_EQ(ShownArrangement(CrLfLines(jumped)), Generate::ArrangementOfNumber(0));
  const bool diagram = IsDiagram(CrLfLines(jumped));
  bool changed = false;  // five draws in a row all giving number 0 would be 1 in 960^5
  for (int i = 0; i < 5 && !changed; ++i) {
    program.Click(Main::layout::kNextButton);
    const std::vector<std::string> next = CrLfLines(program.CopiedText());
    ASSERT_TRUE(diagram ? IsDiagram(next) : IsListing(next));
    changed = ShownArrangement(next) != Generate::ArrangementOfNumber(0);
  }
  EXPECT_TRUE(changed);
}

// The keyboard reaches the menu from a focused button, and the focus is back on that
// button once the menu, or the dialog chosen from it, has closed: Space then clicks it.
inline void ExpectTheKeyboardOpensTheMenuFromAButton(RunningWindow& program) {
  const std::vector<std::string> diagram = CrLfLines(program.CopiedText());
  ASSERT_TRUE(IsDiagram(diagram));
  for (MenuBy how : {MenuBy::ShiftF10, MenuBy::MenuKey}) {
    SCOPED_TRACE(Name(how));
    program.Click(Main::layout::kNextButton);  // the focus on a button; a new position
    const std::string before = program.CopiedText();
    Keys({"shift+Tab", "shift+Tab"});  // from "Copy" back to "Next pos."
    Keys({"Tab"});                     // and on to the view switch
    const std::string menu = OpenMenuFromFocus(program.window(), how);
    ASSERT_FALSE(menu.empty()) << "no menu";
    ASSERT_TRUE(ChooseWithKeys(menu, {"Escape"}));
    Keys({"space"});  // the switch, still focused
    const std::vector<std::string> switched = CrLfLines(program.CopiedText());
    EXPECT_TRUE(IsListing(switched));
    EXPECT_EQ(ShownArrangement(switched), ShownArrangement(CrLfLines(before)));
    program.Click(Main::layout::kSwitchButton);  // back to the diagram
  }
  // Through the dialog: Tab to the switch, the menu, a jump, then Space on the switch.
  program.Click(Main::layout::kNextButton);
  Keys({"Tab"});
  ASSERT_FALSE(OpenGoToDialog(program.window(), MenuBy::ShiftF10).empty());
  TypeIntoDialog("959", {"Return"});
  ASSERT_TRUE(DialogClosed());
  Focus(program.window());
  Keys({"space"});
  const std::vector<std::string> after = CrLfLines(program.CopiedText());
  EXPECT_TRUE(IsListing(after));
  EXPECT_EQ(ShownArrangement(after), Generate::ArrangementOfNumber(959));
}

// The PGN game of a start position, written out here from its parts.
inline std::vector<std::string> ExpectedPgnLines(const std::string& white) {
  return {"[Event \"?\"]",
          "[Site \"?\"]",
          "[Date \"????.??.??\"]",
          "[Round \"?\"]",
          "[White \"?\"]",
          "[Black \"?\"]",
          "[Result \"*\"]",
          "[Variant \"Chess960\"]",
          "[SetUp \"1\"]",
          "[FEN \"" + ExpectedFen(white) + "\"]",
          "",
          "*"};
}

// What the independent chess library (npm chessops) reads from the PGN bytes: one line
// per game, the start position's FEN as it writes it, a tab and the number of castling
// rights; with its message and exit code when it cannot. `chessops` is the folder the
// library's stage is installed in; "" when there is none.
inline std::string ReadBackWithChessops(const std::string& pgn, const std::string& chessops,
                                        const std::filesystem::path& dir, int* code) {
  if (chessops.empty()) return "";
  const std::filesystem::path file = dir / "copied.pgn";
  WriteFileBytes(file, pgn);
  return Output(
      {"sh", "-c", "node \"$1/read_back.mjs\" pgn < \"$2\" 2>&1", "sh", chessops, file.string()},
      code);
}

// "Copy PGN" puts one game, CR LF after every line, that the chess library reads as
// the shown start position with its four castling rights; the view and the position
// stay.
inline void ExpectCopyPgnIsReadBackAsTheShownPosition(RunningWindow& program,
                                                      const Clipboard& clipboard) {
  const char* const chessops = std::getenv("QUORVALE_CHESSOPS_DIR");
  TempDir dir;
  std::string last_pgn;
  for (MenuBy how : {MenuBy::RightClick, MenuBy::ShiftF10}) {
    SCOPED_TRACE(Name(how));
    program.Click(Main::layout::kNextButton);
    const std::string shown = program.CopiedText();
    const std::string arrangement = ShownArrangement(CrLfLines(shown));
    const std::string menu = OpenMenuFromFocus(program.window(), how);
    ASSERT_FALSE(menu.empty());
    ASSERT_TRUE(ChooseWithKeys(menu, kChoosePgn));
    const std::string pgn = WaitForChange(shown, clipboard);
    EXPECT_EQ(CrLfLines(pgn), ExpectedPgnLines(arrangement)) << pgn;
    EXPECT_EQ(pgn.substr(pgn.size() >= 3 ? pgn.size() - 3 : 0), "*\r\n");
    EXPECT_EQ(program.CopiedText(), shown);
    last_pgn = pgn;

    if (chessops == nullptr) continue;
    int code = -1;
    const std::string read = ReadBackWithChessops(pgn, chessops, dir.path(), &code);
    EXPECT_EQ(code, 0) << read;
    EXPECT_EQ(read, ExpectedFen(arrangement) + "\t4");
  }
  if (chessops == nullptr)
    GTEST_SKIP() << "QUORVALE_CHESSOPS_DIR is not set: the chess library's read-back "
                    "(tools/test installs it) did not run; the bytes were checked";
}

// The walks above that both suites make, each on a program of its own just started in
// the diagram view (the font's file present) or the text view.
struct MenuWalk {
  const char* name;
  bool with_font;
  void (*walk)(RunningWindow&, const Clipboard&);
};

inline void PrintTo(const MenuWalk& walk, std::ostream* out) {
  *out << walk.name;
}

inline const MenuWalk kMenuWalks[] = {
    {"ToEachNumberInBothViews", true,
     [](RunningWindow& p, const Clipboard&) { ExpectGoToEachNumberInBothViews(p); }},
    {"BadEntriesChangeNothing", false, ExpectBadEntriesChangeNothing},
    {"CancelChangesNothing", true, ExpectCancelChangesNothing},
    {"NextAfterAJumpDrawsAgain", false,
     [](RunningWindow& p, const Clipboard&) { ExpectNextAfterAJumpDrawsAgain(p); }},
    {"KeyboardOpensTheMenuFromAButton", true,
     [](RunningWindow& p, const Clipboard&) { ExpectTheKeyboardOpensTheMenuFromAButton(p); }},
    {"CopyPgnIsReadBackAsTheShownPosition", false, ExpectCopyPgnIsReadBackAsTheShownPosition},
};

// The address lichess.org's analysis board takes for the start position.
inline std::string ExpectedLichessAddress(const std::string& white) {
  std::string fen = ExpectedFen(white);
  for (char& c : fen)
    if (c == ' ') c = '_';
  return "https://lichess.org/analysis/chess960/" + fen;
}

// A stand-in for the desktop's URL handler in `dir`, named xdg-open: it writes each
// address it is given to dir/opened, one a line, and ends at once.
inline void WriteStandInUrlHandler(const std::filesystem::path& dir) {
  const std::filesystem::path handler = dir / "xdg-open";
  WriteFileBytes(handler,
                 "#!/bin/sh\n"
                 "printf '%s\\n' \"$*\" >>\"$(dirname \"$0\")/opened.part\"\n"
                 "mv \"$(dirname \"$0\")/opened.part\" \"$(dirname \"$0\")/opened\"\n");
  ::chmod(handler.c_str(), 0755);
}

// PATH for the program with `dir` searched first, then the test's own PATH.
inline std::string PathWithFirst(const std::filesystem::path& dir) {
  const char* path = std::getenv("PATH");
  return "PATH=" + dir.string() + (path != nullptr ? std::string(":") + path : "");
}

// "Open on lichess.org" hands the analysis board's address to the stand-in handler
// in `dir`, once per choice; the view, the position and the clipboard stay.
inline void ExpectLichessAddressReachesTheHandler(RunningWindow& program,
                                                  const Clipboard& clipboard,
                                                  const std::filesystem::path& dir) {
  const std::string shown = program.CopiedText();
  const std::string arrangement = ShownArrangement(CrLfLines(shown));
  const std::string menu = OpenMenuFromFocus(program.window(), MenuBy::ShiftF10);
  ASSERT_FALSE(menu.empty());
  ASSERT_TRUE(ChooseWithKeys(menu, kChooseLichess));
  const std::filesystem::path opened = dir / "opened";
  ASSERT_TRUE(WaitFor([&] { return std::filesystem::exists(opened); }, std::chrono::seconds(60)))
      << "the handler was not started";
  EXPECT_EQ(ReadFileBytes(opened), ExpectedLichessAddress(arrangement) + "\n");
  EXPECT_EQ(clipboard(), shown);
  EXPECT_EQ(program.CopiedText(), shown);
}

}  // namespace e2e
