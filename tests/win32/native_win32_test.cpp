// The Win32 window as a native program's: the text box gives the dialog keys up, Return
// clicks the focused button, the text view asks for a fixed-pitch face.
#include <gtest/gtest.h>
#include <windows.h>

#include "platform/kit/desktop.h"
#include "platform/kit/win32/widgets.h"
#include "win32_helpers.h"
#include "window/frm_main.h"
#include "window_fixture.h"

namespace {

// Every case opens the window without the diagram font's file: in the text view.
using Win32NativeTest = Win32WindowFixture;

TEST_F(Win32NativeTest, TheTextBoxLeavesTabAndReturnToTheForm) {
  Main::TfrmMain& form = Create(Font::Missing);
  HWND box = form.reDiagram->native().hwnd;
  for (WPARAM key : {VK_TAB, VK_RETURN, VK_ESCAPE}) {
    MSG message = {box, WM_KEYDOWN, key, 0, 0, {0, 0}};
    const LRESULT code = SendMessageA(box, WM_GETDLGCODE, key, reinterpret_cast<LPARAM>(&message));
    EXPECT_FALSE(code & (DLGC_WANTALLKEYS | DLGC_WANTTAB | DLGC_WANTMESSAGE)) << key;
  }
  // Still an edit control: it keeps the arrow keys and its selection.
  EXPECT_TRUE(SendMessageA(box, WM_GETDLGCODE, 0, 0) & DLGC_WANTARROWS);
}

TEST_F(Win32NativeTest, ReturnClicksTheFocusedButtonOnly) {
  Main::TfrmMain& form = Create(Font::Missing);
  platform::PutClipboardText("earlier");
  const auto key = [](HWND target, WPARAM code) { return MSG{target, WM_KEYDOWN, code, 0, 0, {}}; };
  EXPECT_FALSE(platform::HandleButtonKey(form, key(form.btnCopy->native().hwnd, VK_SPACE)));
  EXPECT_FALSE(platform::HandleButtonKey(form, key(form.reDiagram->native().hwnd, VK_RETURN)));
  EXPECT_EQ(ClipboardBytes(), "earlier");
  EXPECT_TRUE(platform::HandleButtonKey(form, key(form.btnCopy->native().hwnd, VK_RETURN)));
  EXPECT_EQ(ClipboardBytes(), CrLfText(form.reDiagram->Lines()));
  // A disabled button (the switch, without the font) is used up but not clicked.
  EXPECT_FALSE(form.btnSwitch->Enabled());
  EXPECT_TRUE(platform::HandleButtonKey(form, key(form.btnSwitch->native().hwnd, VK_RETURN)));
  EXPECT_TRUE(form.FTextShown);
}

TEST_F(Win32NativeTest, TheTextViewAsksForAFixedPitchModernFace) {
  Main::TfrmMain& form = Create(Font::Missing);
  ASSERT_TRUE(form.FTextShown);
  LOGFONTA log{};
  GetObjectA(form.reDiagram->native().font, sizeof log, &log);
  EXPECT_EQ(log.lfPitchAndFamily & 3, FIXED_PITCH);
  EXPECT_EQ(log.lfPitchAndFamily & 0xF0, FF_MODERN);
  // What the font mapper gave for it is of fixed pitch too.
  HDC dc = GetDC(form.reDiagram->native().hwnd);
  HGDIOBJ old = SelectObject(dc, form.reDiagram->native().font);
  TEXTMETRICA metrics{};
  GetTextMetricsA(dc, &metrics);
  SelectObject(dc, old);
  ReleaseDC(form.reDiagram->native().hwnd, dc);
  EXPECT_FALSE(metrics.tmPitchAndFamily & TMPF_FIXED_PITCH);  // the flag means variable
}

}  // namespace
