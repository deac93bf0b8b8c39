// What the Win32 backend must map of the window kit, on the real window as a Windows
// program: the form's geometry, styles and fonts, the EDIT control's flags and
// colours, each view's font and lines as the controls hold them, CF_TEXT on the
// clipboard, the message box for a click's error, disabled buttons, Tab order, and
// the message loop's end. The window's own logic (its states, handlers and copy text)
// is tested once, on the fake kit, in the core suite.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <filesystem>

#include "../support/rendered_lines.h"
#include "../support/temp_dir.h"
#include "platform/kit/application.h"
#include "platform/kit/desktop.h"
#include "platform/kit/win32/widgets.h"
#include "platform/os/locations.h"
#include "position/generate.h"
#include "win32_helpers.h"
#include "window/frm_main.h"
#include "window/frm_main_layout.h"
#include "window_fixture.h"

namespace {

namespace fs = std::filesystem;
namespace layout = Main::layout;
using Main::TfrmMain;

// The fixture, with the buttons' window handles at hand.
class Win32WindowTest : public Win32WindowFixture {
 protected:
  static HWND Handle(const platform::Button* b) { return b->native().hwnd; }
};

// Each view's font reaches the EDIT control as face, height and weight; its lines
// are the control's text, joined by CR LF; the form paints it yellow with the
// highlight colour as text colour.
TEST_F(Win32WindowTest, EachViewsFontLinesAndColoursReachTheControl) {
  TfrmMain& form = Create(Font::Present);
  HWND box = form.reDiagram->native().hwnd;
  struct View {
    platform::FontSpec font;
    const char* caption;
    void (*render)(LineList&);
  };
  for (const View& view :
       {View{{"DiagramTTHabsburg", 36, false}, "Text", Generate::FillDiagram},
        View{{"Courier New", 20, true, /*fixed_pitch=*/true}, "Diagram", Generate::FillText}}) {
    SCOPED_TRACE(view.font.name);
    if (view.font.bold) form.btnSwitch->Click();
    EXPECT_EQ(platform::DescribeFont(reinterpret_cast<HFONT>(SendMessageA(box, WM_GETFONT, 0, 0))),
              view.font);
    const LineList lines = Rendered(view.render);
    std::string text = WithCrLfAfterEach(lines);
    text.resize(text.size() - 2);  // the control holds no line end after the last line
    EXPECT_EQ(WindowText(box), text);
    EXPECT_EQ(form.reDiagram->Lines(), lines);
    EXPECT_EQ(WindowText(Handle(form.btnSwitch)), view.caption);

    HDC dc = CreateCompatibleDC(nullptr);
    const LRESULT brush = SendMessageA(form.native().hwnd, WM_CTLCOLORSTATIC,
                                       reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(box));
    EXPECT_NE(brush, 0);
    EXPECT_EQ(GetBkColor(dc), RGB(255, 255, 0));
    EXPECT_EQ(GetTextColor(dc), GetSysColor(COLOR_HIGHLIGHT));
    DeleteDC(dc);
  }
}

TEST_F(Win32WindowTest, ADisabledButtonIgnoresClicks) {
  TfrmMain& form = Create(Font::Missing);
  EXPECT_FALSE(IsWindowEnabled(Handle(form.btnSwitch)));
  const LineList shown = form.reDiagram->Lines();
  form.btnSwitch->Click();
  EXPECT_EQ(form.reDiagram->Lines(), shown);
  EXPECT_TRUE(form.FTextShown);
}

// "Copy" stores the text as the clipboard's CF_TEXT, in both views.
TEST_F(Win32WindowTest, CopyPutsTheShownLinesAsCfText) {
  TfrmMain& form = Create(Font::Present);
  form.btnCopy->Click();
  EXPECT_EQ(ClipboardBytes(), WithCrLfAfterEach(Rendered(Generate::FillDiagram)));
  form.btnSwitch->Click();
  form.btnCopy->Click();
  EXPECT_EQ(ClipboardBytes(), WithCrLfAfterEach(Rendered(Generate::FillText)));
}

// A clipboard held open by another window makes the click's error reach a message box
// titled "Quorvale" through the form's window procedure; the clipboard keeps its text
// and takes the next copy once it is free.
TEST_F(Win32WindowTest, AHeldClipboardIsShownInAMessageBox) {
  TfrmMain& form = Create(Font::Missing);
  platform::PutClipboardText("earlier");
  {
    ClipboardHolder holder;
    MessageBoxCloser closer("Quorvale");
    form.btnCopy->Click();
    ASSERT_TRUE(closer.Seen());
    EXPECT_EQ(closer.Text(), "Cannot open clipboard.");
  }
  EXPECT_EQ(ClipboardBytes(), "earlier");
  form.btnCopy->Click();
  EXPECT_EQ(ClipboardBytes(), WithCrLfAfterEach(form.reDiagram->Lines()));
}

TEST_F(Win32WindowTest, LayoutFollowsTheFormDescription) {
  TfrmMain& form = Create(Font::Missing);
  HWND window = form.native().hwnd;
  EXPECT_EQ(WindowText(window), " Quorvale");
  RECT client;
  GetClientRect(window, &client);
  EXPECT_EQ(client.right, layout::kClientWidth);
  EXPECT_EQ(client.bottom, layout::kClientHeight);
  const LONG style = GetWindowLongA(window, GWL_STYLE);
  EXPECT_TRUE(style & WS_CAPTION);
  EXPECT_TRUE(style & WS_SYSMENU);
  EXPECT_TRUE(style & WS_MINIMIZEBOX);
  EXPECT_FALSE(style & WS_MAXIMIZEBOX);
  EXPECT_FALSE(style & WS_THICKFRAME);

  HWND box = form.reDiagram->native().hwnd;
  const LONG box_style = GetWindowLongA(box, GWL_STYLE);
  EXPECT_TRUE(box_style & ES_MULTILINE);
  EXPECT_TRUE(box_style & ES_READONLY);
  EXPECT_TRUE(box_style & ES_AUTOHSCROLL);  // no word wrap
  EXPECT_FALSE(box_style & (WS_VSCROLL | WS_HSCROLL | WS_TABSTOP));
  EXPECT_TRUE(GetWindowLongA(box, GWL_EXSTYLE) & WS_EX_CLIENTEDGE);

  const auto child_bounds = [window](HWND child) {
    RECT r;
    GetWindowRect(child, &r);
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&r), 2);
    return platform::Bounds{r.left, r.top, r.right - r.left, r.bottom - r.top};
  };
  EXPECT_EQ(child_bounds(box), layout::kDiagramBox);
  const std::pair<platform::Button*, platform::Bounds> buttons[] = {
      {form.btnNext, layout::kNextButton},
      {form.btnSwitch, layout::kSwitchButton},
      {form.btnCopy, layout::kCopyButton},
      {form.btnExit, layout::kExitButton},
  };
  for (const auto& [button, bounds] : buttons) {
    EXPECT_EQ(child_bounds(Handle(button)), bounds) << button->Caption();
    EXPECT_EQ(platform::DescribeFont(
                  reinterpret_cast<HFONT>(SendMessageA(Handle(button), WM_GETFONT, 0, 0))),
              (platform::FontSpec{"MS Sans Serif", 8, false}));
  }
  // From the top: the four buttons in tab order, then the text box below them.
  HWND child = GetWindow(window, GW_CHILD);
  for (const auto& [button, bounds] : buttons) {
    EXPECT_EQ(child, Handle(button)) << button->Caption();
    child = GetWindow(child, GW_HWNDNEXT);
  }
  EXPECT_EQ(child, box);
}

// The frame is made where it is shown, centred, so that showing it moves nothing: a
// move before the first show was a good part of the start's time under Wine.
TEST_F(Win32WindowTest, TheFrameIsMadeCentredBeforeItIsShown) {
  TfrmMain& form = Create(Font::Missing);
  HWND window = form.native().hwnd;
  ASSERT_FALSE(IsWindowVisible(window));
  RECT frame;
  GetWindowRect(window, &frame);
  const int width = frame.right - frame.left, height = frame.bottom - frame.top;
  EXPECT_EQ(frame.left, std::max(0, (GetSystemMetrics(SM_CXSCREEN) - width) / 2));
  EXPECT_EQ(frame.top, std::max(0, (GetSystemMetrics(SM_CYSCREEN) - height) / 2));
}

TEST_F(Win32WindowTest, TabGoesRoundTheEnabledButtons) {
  TfrmMain& form = Create(Font::Present);
  HWND window = form.native().hwnd;
  HWND at = Handle(form.btnNext);
  for (platform::Button* next : {form.btnSwitch, form.btnCopy, form.btnExit, form.btnNext}) {
    at = GetNextDlgTabItem(window, at, FALSE);
    EXPECT_EQ(at, Handle(next)) << next->Caption();
  }
  EXPECT_EQ(GetNextDlgTabItem(window, Handle(form.btnNext), TRUE), Handle(form.btnExit));
}

TEST_F(Win32WindowTest, ExitAndTheCloseBoxEndTheMessageLoop) {
  for (bool from_title_bar : {false, true}) {
    TfrmMain& form = Create(Font::Missing);
    int destroyed = 0;
    form.OnDestroy = [&destroyed, handler = form.OnDestroy](platform::Object& sender) {
      ++destroyed;
      handler(sender);
    };
    if (from_title_bar)
      PostMessageA(form.native().hwnd, WM_CLOSE, 0, 0);
    else
      PostMessageA(Handle(form.btnExit), BM_CLICK, 0, 0);
    {
      const LoopDeadline deadline(30000, [] { PostQuitMessage(0); });
      platform::Application::Instance().Run();
    }
    Main::frmMain = nullptr;
    EXPECT_EQ(destroyed, 1);
  }
}

}  // namespace
