// The main window of the Linux binary under Xvfb: its size, the walks through both
// views that the Windows build's suite makes too, and the close box.
#include <gtest/gtest.h>

#include "session.h"
#include "window_scenarios.h"

namespace {

using e2e::Session;
namespace layout = Main::layout;

TEST(MainWindow, OpensAtItsClientSize) {
  Session session({});
  ASSERT_FALSE(session.WaitForMainWindow().empty());
  EXPECT_EQ(e2e::WindowSize(session.window()),
            std::make_pair(layout::kClientWidth, layout::kClientHeight));
  session.Click(layout::kExitButton);
  EXPECT_EQ(session.ExitCode(), 0);
}

TEST(MainWindow, WithoutTheFontAllFourButtonsWorkInTheTextView) {
  Session session({});
  ASSERT_FALSE(session.WaitForMainWindow().empty());
  e2e::ExpectTextOnlyWindow(session);
  session.Click(layout::kExitButton);
  EXPECT_EQ(session.ExitCode(), 0);
}

TEST(MainWindow, WithTheFontItSwitchesBetweenDiagramAndListingOfOnePosition) {
  Session session({}, Session::Font::Present);
  ASSERT_FALSE(session.WaitForMainWindow().empty());
  e2e::ExpectDiagramWindow(session);
  session.Click(layout::kExitButton);
  EXPECT_EQ(session.ExitCode(), 0);
}

TEST(MainWindow, ClosingFromTheTitleBarEndsWithCodeZero) {
  Session session({});
  ASSERT_FALSE(session.WaitForMainWindow().empty());
  e2e::CloseFromTitleBar(session.window());
  EXPECT_EQ(session.ExitCode(), 0);
}

}  // namespace
