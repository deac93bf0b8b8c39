// The text box's context menu of the real quorvale.exe under Wine: opened with a right
// click, Shift+F10 or the menu key, its items chosen with the keyboard, the clipboard's
// CF_TEXT read back by the Windows helper, NUL and all.
#include <gtest/gtest.h>

#include "../e2e/context_menu.h"
#include "../e2e/process.h"
#include "../e2e/window_text.h"
#include "../e2e/x11.h"
#include "position/numbering.h"
#include "wine_prefix.h"
#include "wine_program.h"

namespace {

using namespace std::chrono_literals;
using namespace e2e;
using wine::RunningExe;
using wine::WinePrefix;
using wine::WineTest;

TEST_F(WineTest, ContextMenuCopiesTheShownPositionsFenAndNumberInBothViewsAndAfterNext) {
  RunningExe program(WinePrefix::Font::Present);
  ASSERT_FALSE(program.window().empty());
  for (const MenuStep& step : kMenuSteps) {
    SCOPED_TRACE("step " + std::to_string(&step - kMenuSteps));
    if (step.click != nullptr) ClickButton(program.window(), *step.click);
    const std::string shown = program.CopiedText();
    const std::string arrangement = ShownArrangement(CrLfLines(shown));

    const std::string number =
        FromMenu(program, program.ClipboardReader(), shown, step.number_by, kChooseNumber);
    ASSERT_TRUE(AllDigits(number)) << number;  // the digits alone before the NUL
    EXPECT_EQ(Generate::ArrangementOfNumber(std::stoi(number)), arrangement) << number;
    EXPECT_EQ(FromMenu(program, program.ClipboardReader(), shown, step.fen_by, kChooseFen),
              ExpectedFen(arrangement));

    // Neither item changed the view or the position.
    EXPECT_EQ(program.CopiedText(), shown);
  }
  ClickButton(program.window(), Main::layout::kExitButton);
  EXPECT_EQ(WaitExit(program.pid(), 30s), 0);
}

TEST_F(WineTest, ContextMenuWithTheClipboardHeldShowsTheBoxAndTheWindowGoesOn) {
  RunningExe program(WinePrefix::Font::Missing);
  ASSERT_FALSE(program.window().empty());
  const std::string shown = program.CopiedText();
  ASSERT_EQ(CrLfLines(shown).size(), 14u) << shown;

  const std::filesystem::path release = program.wine().dir() / "release";
  pid_t holder = 0;
  ASSERT_TRUE(program.wine().HoldClipboard(release, &holder))
      << "the helper does not hold the clipboard";

  for (const auto& keys : {kChooseNumber, kChooseFen}) {
    const std::string menu = OpenBoxMenu(program.window(), MenuBy::RightClick);
    ASSERT_FALSE(menu.empty());
    ASSERT_TRUE(ChooseWithKeys(menu, keys));
    EXPECT_EQ(program.wine().AnsweredBox("Quorvale"), "Cannot open clipboard.");
  }
  WriteFileBytes(release, "");
  EXPECT_EQ(WaitExit(holder, 30s), 0);
  EXPECT_EQ(program.wine().ClipboardBytes(), shown);

  // The window went on unchanged, and the items work again.
  EXPECT_EQ(program.CopiedText(), shown);
  const std::string number =
      FromMenu(program, program.ClipboardReader(), shown, MenuBy::RightClick, kChooseNumber);
  ASSERT_TRUE(AllDigits(number)) << number;
  EXPECT_EQ(Generate::ArrangementOfNumber(std::stoi(number)), ShownArrangement(CrLfLines(shown)));
  ClickButton(program.window(), Main::layout::kExitButton);
  EXPECT_EQ(WaitExit(program.pid(), 30s), 0);
}

}  // namespace
