#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>

#include "../support/scripted_draws.h"
#include "../support/temp_dir.h"
#include "platform/kit/application.h"
#include "platform/kit/desktop.h"
#include "platform/kit/win32/widgets.h"
#include "platform/os/locations.h"
#include "win32_helpers.h"
#include "window/frm_main.h"

namespace {

namespace fs = std::filesystem;
using Main::TfrmMain;

std::string FontPath() {
  char directory[256];
  platform::WindowsDirectory(directory, sizeof directory);
  return std::string(directory) + platform::kFontFileSuffix;
}

class Win32WindowTest : public testing::Test {
 protected:
  enum class Font { Missing, Present };
  void TearDown() override {
    platform::Application::Instance().DestroyForms();
    Main::frmMain = nullptr;
    std::error_code ignored;
    fs::remove(FontPath(), ignored);
  }
  TfrmMain& Create(Font font) {
    std::error_code ignored;
    fs::remove(FontPath(), ignored);
    if (font == Font::Present) {
      fs::create_directories(fs::path(FontPath()).parent_path());
      WriteFileBytes(FontPath(), "not really a font");
    }
    platform::Application::Instance().CreateForm(Main::frmMain);
    return *Main::frmMain;
  }
  static HWND Handle(const platform::Button* b) { return b->native().hwnd; }
};

LineList Rendered(void (*render)(LineList&)) {
  LineList lines;
  render(lines);
  return lines;
}

std::string Joined(const LineList& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

TEST_F(Win32WindowTest, WithoutTheFontItStaysInTheTextView) {
  TfrmMain& form = Create(Font::Missing);
  EXPECT_TRUE(form.FTextShown);
  EXPECT_EQ(form.btnSwitch->Caption(), "Diagram");
  EXPECT_FALSE(form.btnSwitch->Enabled());
  EXPECT_EQ(form.reDiagram->Font(),
            (platform::FontSpec{"Courier New", 20, true, /*fixed_pitch=*/true}));
  EXPECT_EQ(form.reDiagram->Lines(), Rendered(Generate::FillText));
  form.btnNext->Click();
  EXPECT_TRUE(form.FTextShown);
  EXPECT_EQ(form.reDiagram->Lines(), Rendered(Generate::FillText));
}

TEST_F(Win32WindowTest, WithTheFontItOpensInTheDiagramViewAndSwitches) {
  TfrmMain& form = Create(Font::Present);
  EXPECT_FALSE(form.FTextShown);
  EXPECT_EQ(form.btnSwitch->Caption(), "Text");
  EXPECT_TRUE(form.btnSwitch->Enabled());
  EXPECT_EQ(form.reDiagram->Font(), (platform::FontSpec{"DiagramTTHabsburg", 36, false}));
  const LineList diagram = form.reDiagram->Lines();
  EXPECT_EQ(diagram, Rendered(Generate::FillDiagram));
  form.btnSwitch->Click();
  EXPECT_EQ(form.reDiagram->Lines(), Rendered(Generate::FillText));
  form.btnSwitch->Click();
  EXPECT_EQ(form.reDiagram->Lines(), diagram);
  {
    ScriptedDraws script({1, 2, 2, 3, 1});
    form.btnNext->Click();
  }
  EXPECT_FALSE(form.FTextShown);
  EXPECT_EQ(form.reDiagram->Lines()[8], "9tRNvLQmKLsNR0");
}

TEST_F(Win32WindowTest, CopyPutsTheShownLinesWithCrLf) {
  TfrmMain& form = Create(Font::Present);
  form.btnCopy->Click();
  EXPECT_EQ(ClipboardBytes(), Joined(Rendered(Generate::FillDiagram)));
  form.btnSwitch->Click();
  form.btnCopy->Click();
  EXPECT_EQ(ClipboardBytes(), Joined(Rendered(Generate::FillText)));
}

TEST_F(Win32WindowTest, AHeldClipboardIsShownAndTheWindowGoesOn) {
  TfrmMain& form = Create(Font::Missing);
  platform::PutClipboardText("earlier");
  const LineList shown = form.reDiagram->Lines();
  {
    ClipboardHolder holder;
    MessageBoxCloser closer("Quorvale");
    form.btnCopy->Click();
    ASSERT_TRUE(closer.Seen());
    EXPECT_EQ(closer.Text(), "Cannot open clipboard.");
  }
  EXPECT_EQ(form.reDiagram->Lines(), shown);
  EXPECT_EQ(ClipboardBytes(), "earlier");
  form.btnCopy->Click();
  EXPECT_EQ(ClipboardBytes(), Joined(shown));
}

TEST_F(Win32WindowTest, LayoutFollowsTheFormDescription) {
  TfrmMain& form = Create(Font::Missing);
  HWND window = form.native().hwnd;
  char caption[64];
  GetWindowTextA(window, caption, sizeof caption);
  EXPECT_STREQ(caption, " Quorvale");
  RECT client;
  GetClientRect(window, &client);
  EXPECT_EQ(client.right, 458);
  EXPECT_EQ(client.bottom, 523);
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

  const auto child_rect = [window](HWND child) {
    RECT r;
    GetWindowRect(child, &r);
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&r), 2);
    return std::vector<LONG>{r.left, r.top, r.right - r.left, r.bottom - r.top};
  };
  EXPECT_EQ(child_rect(box), (std::vector<LONG>{0, 0, 458, 523}));
  const std::pair<platform::Button*, std::vector<LONG>> buttons[] = {
      {form.btnNext, {30, 481, 75, 25}},
      {form.btnSwitch, {122, 481, 75, 25}},
      {form.btnCopy, {215, 481, 75, 25}},
      {form.btnExit, {347, 481, 75, 25}},
  };
  for (const auto& [button, rect] : buttons) {
    EXPECT_EQ(child_rect(Handle(button)), rect) << button->Caption();
    EXPECT_EQ(platform::DescribeFont(
                  reinterpret_cast<HFONT>(SendMessageA(Handle(button), WM_GETFONT, 0, 0))),
              (platform::FontSpec{"MS Sans Serif", 8, false}));
  }
  // From the top: the four buttons in tab order, then the text box below them.
  HWND child = GetWindow(window, GW_CHILD);
  for (const auto& [button, rect] : buttons) {
    EXPECT_EQ(child, Handle(button)) << button->Caption();
    child = GetWindow(child, GW_HWNDNEXT);
  }
  EXPECT_EQ(child, box);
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
    platform::Application::Instance().Run();
    Main::frmMain = nullptr;
    EXPECT_EQ(destroyed, 1);
  }
}

}  // namespace
