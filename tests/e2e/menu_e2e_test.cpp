// The text box's context menu of the real program in a real X server: opened with a
// right click, Shift+F10 or the menu key, its items chosen with the keyboard, the
// clipboard read back with xclip.
#include <gtest/gtest.h>

#include "context_menu.h"
#include "position/numbering.h"
#include "session.h"
#include "window_text.h"

namespace {

using namespace e2e;

const Clipboard kClipboard = [] { return ClipboardText(); };

TEST(ContextMenu, CopiesTheShownPositionsFenAndNumberInBothViewsAndAfterNext) {
  Session session({}, Session::Font::Present);
  ASSERT_FALSE(session.WaitForMainWindow().empty());
  for (const MenuStep& step : kMenuSteps) {
    SCOPED_TRACE("step " + std::to_string(&step - kMenuSteps));
    if (step.click != nullptr) session.Click(*step.click);
    const std::string shown = session.CopiedText();
    const std::string arrangement = ShownArrangement(CrLfLines(shown));

    const std::string number = FromMenu(session, kClipboard, shown, step.number_by, kChooseNumber);
    ASSERT_TRUE(AllDigits(number)) << number;  // the digits alone, no line end
    EXPECT_EQ(Generate::ArrangementOfNumber(std::stoi(number)), arrangement) << number;
    EXPECT_EQ(FromMenu(session, kClipboard, shown, step.fen_by, kChooseFen),
              ExpectedFen(arrangement));

    // Neither item changed the view or the position.
    ClickButton(session.window(), Main::layout::kCopyButton);
    EXPECT_EQ(WaitForText(shown, ClipboardText), shown);
  }
  session.Click(Main::layout::kExitButton);
  EXPECT_EQ(session.ExitCode(), 0);
}

TEST(ContextMenu, TheEditorsOwnCopyStillCopiesTheSelection) {
  Session session({});
  ASSERT_FALSE(session.WaitForMainWindow().empty());
  const std::string shown = session.CopiedText();
  const std::string menu = OpenBoxMenu(session.window(), MenuBy::RightClick);
  ASSERT_FALSE(menu.empty());
  // Qt's menu for a read-only editor: Copy (off with nothing selected), Select All, then
  // ours after the separator. Select All, then the editor's Copy.
  ASSERT_TRUE(ChooseWithKeys(menu, {"Up", "Up", "Up", "Up", "Up", "Up", "Up", "Up", "Return"}));
  const std::string again = OpenBoxMenu(session.window(), MenuBy::RightClick);
  ASSERT_FALSE(again.empty());
  ASSERT_TRUE(ChooseWithKeys(again, {"Down", "Return"}));
  std::string lf_lines;  // the editor copies its text with LF between the lines
  for (const std::string& line : CrLfLines(shown)) lf_lines += line + "\n";
  lf_lines.pop_back();
  EXPECT_EQ(WaitForChange(shown, ClipboardText), lf_lines);
  session.Click(Main::layout::kExitButton);
  EXPECT_EQ(session.ExitCode(), 0);
}

}  // namespace
