// The text box's context menu on Win32: the real popup menu the subclassed EDIT opens,
// read while it is shown and driven with keys from another thread, as a user would.
#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>
#include <cstring>
#include <filesystem>
#include <thread>
#include <vector>

#include "../support/arrangements.h"
#include "../support/scripted_draws.h"
#include "../support/temp_dir.h"
#include "board/board_image.h"
#include "platform/kit/application.h"
#include "platform/kit/desktop.h"
#include "platform/kit/png_encoding.h"
#include "platform/kit/win32/widgets.h"
#include "platform/os/locations.h"
#include "win32_helpers.h"
#include "window/frm_main.h"
#include "window_fixture.h"

namespace {

namespace fs = std::filesystem;
using Main::TfrmMain;

// Waits for the next popup menu to show, keeps its entries and where it is, then
// presses the keys on it (Escape when none are given).
class PopupMenuUser {
 public:
  explicit PopupMenuUser(std::vector<WPARAM> keys) : keys_(std::move(keys)) {
    if (keys_.empty()) keys_.push_back(VK_ESCAPE);
    thread_ = std::thread([this] {
      for (int i = 0; i < 1000 && !stop_; ++i, Sleep(10)) {
        HWND popup = nullptr;
        while ((popup = FindWindowExA(nullptr, popup, "#32768", nullptr)) != nullptr)
          if (IsWindowVisible(popup)) break;
        if (popup == nullptr) continue;
        HMENU menu = reinterpret_cast<HMENU>(SendMessageA(popup, MN_GETHMENU, 0, 0));
        if (menu == nullptr) continue;
        GetWindowRect(popup, &place_);
        for (int item = 0; item < GetMenuItemCount(menu); ++item)
          entries_.push_back(Entry(menu, item));
        // A letter comes as the character its key makes, which the menu matches
        // against the access keys.
        for (WPARAM key : keys_)
          if (key >= 'A' && key <= 'Z')
            PostMessageA(popup, WM_CHAR, key - 'A' + 'a', 0);
          else
            PostMessageA(popup, WM_KEYDOWN, key, 0);
        return;
      }
    });
  }
  ~PopupMenuUser() { Join(); }

  // What the menu showed: "-" for a separator, "(grayed) " before a disabled item.
  const std::vector<std::string>& Entries() {
    Join();
    return entries_;
  }
  const RECT& Place() {
    Join();
    return place_;
  }

 private:
  static std::string Entry(HMENU menu, int item) {
    char caption[256] = {};
    MENUITEMINFOA info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_STRING;
    info.dwTypeData = caption;
    info.cch = sizeof caption;
    GetMenuItemInfoA(menu, static_cast<UINT>(item), TRUE, &info);
    if (info.fType & MFT_SEPARATOR) return "-";
    return std::string((info.fState & MFS_GRAYED) ? "(grayed) " : "") + caption;
  }
  void Join() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
  }

  std::vector<WPARAM> keys_;
  std::vector<std::string> entries_;
  RECT place_{};
  std::thread thread_;
  std::atomic<bool> stop_{false};
};

class Win32MenuTest : public Win32WindowFixture {
 protected:
  // The window with the diagram font's file present, so both views can be shown,
  // showing the position of `draws`.
  Main::TfrmMain& Create(const std::vector<std::int32_t>& draws) {
    Win32WindowFixture::Create(Font::Present);
    ScriptedDraws script(draws);
    Main::frmMain->btnNext->Click();
    return *Main::frmMain;
  }
  HWND Box() const { return Main::frmMain->reDiagram->native().hwnd; }

  // Opens the box's menu as a right click at (40, 40) in it does, or as the menu key
  // and Shift+F10 do (no point) in the box or with "Copy" focused, whose window passes
  // the message on to the form, and uses it with `keys`.
  enum class Opened { ByMouse, ByKeyboard, ByKeyboardOnAButton };
  std::vector<std::string> UseMenu(Opened how, std::vector<WPARAM> keys, RECT* place = nullptr) {
    PopupMenuUser user(std::move(keys));
    const LoopDeadline deadline(30000, [] { EndMenu(); });
    POINT at = {40, 40};
    ClientToScreen(Box(), &at);
    HWND target =
        how == Opened::ByKeyboardOnAButton ? Main::frmMain->btnCopy->native().hwnd : Box();
    if (how == Opened::ByKeyboardOnAButton) SetFocus(target);
    SendMessageA(target, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(target),
                 how == Opened::ByMouse ? MAKELPARAM(at.x, at.y) : static_cast<LPARAM>(-1));
    // The focus is given back to the button.
    if (how == Opened::ByKeyboardOnAButton) {
      EXPECT_EQ(GetFocus(), target);
    }
    if (place != nullptr) *place = user.Place();
    return user.Entries();
  }
};

std::vector<std::string> Expected(const std::string& number) {
  return {"(grayed) &Undo",
          "-",
          "(grayed) Cu&t",
          "(grayed) &Copy",
          "(grayed) &Paste",
          "(grayed) &Delete",
          "-",
          "Select &All",
          "-",
          "Copy &board picture",
          "S&how board",
          "Copy &FEN",
          "Copy P&GN",
          "Copy position &number (" + number + ")",
          "-",
          "G&o to position number...",
          "Open on &lichess.org"};
}

struct Shown {
  LineList lines, line_list;
  bool text_shown;
  std::string back_rank;
  bool operator==(const Shown&) const = default;
};

Shown Now(const TfrmMain& form) {
  std::string back_rank;
  for (int f = 1; f <= 8; ++f) back_rank += static_cast<char>('0' + Generate::BackRank[f]);
  return {form.reDiagram->Lines(), *form.FLineList, form.FTextShown, back_rank};
}

TEST_F(Win32MenuTest, KeepsTheEditsItemsAndAddsTheSixAfterASeparator) {
  TfrmMain& form = Create({1, 2, 2, 1, 2});  // RNBQKBNR
  platform::PutClipboardText("earlier");     // Paste stays grayed: the box is read-only
  EXPECT_EQ(UseMenu(Opened::ByMouse, {}), Expected("518"));
  RECT box;
  GetWindowRect(Box(), &box);
  for (Opened how : {Opened::ByKeyboard, Opened::ByKeyboardOnAButton}) {
    RECT place;
    EXPECT_EQ(UseMenu(how, {}, &place), Expected("518"));
    EXPECT_TRUE(PtInRect(&box, POINT{place.left, place.top}));  // at the caret, in the box
  }

  // The label follows the position shown when the menu opens, in either view.
  form.btnSwitch->Click();
  {
    ScriptedDraws script({3, 3, 5, 4, 3});  // RKRNNQBB
    form.btnNext->Click();
  }
  EXPECT_EQ(UseMenu(Opened::ByMouse, {}), Expected("959"));

  // With a selection the edit's Copy is on; with all selected, Select All is off.
  SendMessageA(Box(), EM_SETSEL, 0, -1);
  std::vector<std::string> all_selected = Expected("959");
  all_selected[3] = "&Copy";
  all_selected[7] = "(grayed) Select &All";
  EXPECT_EQ(UseMenu(Opened::ByMouse, {}), all_selected);
}

struct ItemCase {
  const char* name;
  std::vector<WPARAM> keys;  // from the opened menu: Up lands on the last item
  std::vector<std::int32_t> draws;
  const char* copied;
};

class Win32MenuItem : public Win32MenuTest, public testing::WithParamInterface<ItemCase> {};

TEST_P(Win32MenuItem, PutsItsTextOnTheClipboardAndChangesNothing) {
  TfrmMain& form = Create(GetParam().draws);
  for (int view = 0; view < 2; ++view) {
    if (view == 1) form.btnSwitch->Click();
    const Shown before = Now(form);
    for (Opened how : {Opened::ByMouse, Opened::ByKeyboard, Opened::ByKeyboardOnAButton}) {
      platform::PutClipboardText("earlier");
      UseMenu(how, GetParam().keys);
      EXPECT_EQ(ClipboardBytes(), GetParam().copied);
      EXPECT_EQ(Now(form), before);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Items, Win32MenuItem,
    testing::Values(
        ItemCase{"NumberOrdinary", {VK_UP, VK_UP, VK_UP, VK_RETURN}, {1, 2, 2, 1, 2}, "518"},
        ItemCase{"NumberFirstByItsAccessKey", {'N'}, {0, 0, 0, 0, 0}, "0"},
        ItemCase{"FenOrdinary",
                 {VK_UP, VK_UP, VK_UP, VK_UP, VK_UP, VK_RETURN},
                 {1, 2, 2, 3, 1},
                 "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1"},
        ItemCase{"FenNumber534ByItsAccessKey",
                 {'F'},
                 {1, 2, 3, 3, 1},
                 "rnbkqbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBKQBNR w KQkq - 0 1"},
        ItemCase{"PgnByItsAccessKey",
                 {'G'},
                 {1, 2, 2, 3, 1},
                 "[Event \"?\"]\r\n[Site \"?\"]\r\n[Date \"????.??.??\"]\r\n"
                 "[Round \"?\"]\r\n[White \"?\"]\r\n[Black \"?\"]\r\n"
                 "[Result \"*\"]\r\n[Variant \"Chess960\"]\r\n[SetUp \"1\"]\r\n"
                 "[FEN \"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1\"]"
                 "\r\n\r\n*\r\n"}),
    [](const testing::TestParamInfo<ItemCase>& instance) { return instance.param.name; });

TEST_F(Win32MenuTest, AHeldClipboardIsShownAndTheWindowGoesOn) {
  TfrmMain& form = Create({1, 2, 2, 1, 2});
  platform::PutClipboardText("earlier");
  const Shown before = Now(form);
  {
    ClipboardHolder holder;
    for (const std::vector<WPARAM>& keys : {std::vector<WPARAM>{'B'}, std::vector<WPARAM>{'N'},
                                            std::vector<WPARAM>{'F'}, std::vector<WPARAM>{'G'}}) {
      MessageBoxCloser closer("Quorvale");
      UseMenu(Opened::ByMouse, keys);
      ASSERT_TRUE(closer.Seen());
      EXPECT_EQ(closer.Text(), "Cannot open clipboard.");
    }
  }
  EXPECT_EQ(ClipboardBytes(), "earlier");
  EXPECT_EQ(ClipboardData(CF_DIB), "<none>");
  EXPECT_EQ(Now(form), before);
  UseMenu(Opened::ByMouse, {VK_UP, VK_UP, VK_UP, VK_RETURN});
  EXPECT_EQ(ClipboardBytes(), "518");
}

// "Copy board picture" by its access key, from each way of opening the menu: the board
// of the shown position, drawn for the window's resolution, as the kit's DIB and PNG
// of it (their bytes are checked in the kit's own cases); the window shows what it
// showed.
TEST_F(Win32MenuTest, CopyBoardPicturePutsTheShownBoard) {
  TfrmMain& form = Create({3, 3, 5, 4, 3});  // RKRNNQBB
  const int dpi = form.PixelsPerInch();
  // 45 pixels a square at 96 pixels per inch, grown with the window, a half rounded up.
  pixels::Picture board = board::DrawBoard(Legal("RKRNNQBB"), (90 * dpi + 96) / 192);
  board.dots_per_inch = dpi;
  const std::string png = platform::EncodePng(board);
  const Shown before = Now(form);
  for (Opened how : {Opened::ByMouse, Opened::ByKeyboard, Opened::ByKeyboardOnAButton}) {
    platform::PutClipboardText("earlier");
    UseMenu(how, {'B'});
    const std::string held = ClipboardData(RegisterClipboardFormatA("PNG"));
    EXPECT_TRUE(held.size() >= png.size() && held.compare(0, png.size(), png) == 0)
        << "not the PNG of the board of RKRNNQBB at " << dpi << " dpi";
    BITMAPINFOHEADER header{};
    const std::string dib = ClipboardData(CF_DIB);
    ASSERT_GE(dib.size(), sizeof header);
    std::memcpy(&header, dib.data(), sizeof header);
    EXPECT_EQ(header.biWidth, board.width);
    EXPECT_EQ(header.biHeight, board.height);
    EXPECT_EQ(header.biBitCount, 24);
    EXPECT_EQ(ClipboardBytes(), "<none>");
    EXPECT_EQ(Now(form), before);
  }
}

TEST_F(Win32MenuTest, TheEditsOwnItemsActOnTheBox) {
  TfrmMain& form = Create({1, 2, 2, 1, 2});
  const Shown before = Now(form);
  // Select All (the item before the first of our separators), then Copy: the box's
  // whole text.
  UseMenu(Opened::ByMouse, {VK_UP, VK_UP, VK_UP, VK_UP, VK_UP, VK_UP, VK_UP, VK_UP, VK_RETURN});
  DWORD start = 1, end = 0;
  SendMessageA(Box(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(start, 0u);
  EXPECT_EQ(end, static_cast<DWORD>(GetWindowTextLengthA(Box())));
  platform::PutClipboardText("earlier");
  UseMenu(Opened::ByMouse, {VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN});  // Undo, Cut, Copy
  std::string joined;
  for (std::size_t i = 0; i < before.lines.size(); ++i)
    joined += (i == 0 ? "" : "\r\n") + before.lines[i];
  EXPECT_EQ(ClipboardBytes(), joined);
  EXPECT_EQ(Now(form), before);
}

}  // namespace
