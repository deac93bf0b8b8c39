#include <gtest/gtest.h>

#include <algorithm>

#include "session.h"
#include "window_layout.h"

namespace {

using e2e::CrLfLines;
using e2e::Session;

bool IsListing(const std::vector<std::string>& lines) {
  return lines.size() == 14 && lines[0].empty() && lines[9].empty() &&
         lines[10] == "  White -----------------" && lines[11].rfind("  From a1 to h1: ", 0) == 0;
}

bool IsDiagram(const std::vector<std::string>& lines) {
  return lines.size() == 10 && lines[0] == "XIIIIIIIIY" && lines[9] == "xiiiiiiiiy";
}

// White's back rank in plain letters, from the diagram's rank-1 line.
std::string WhiteFromDiagram(const std::string& rank1) {
  std::string plain;
  for (char c : rank1.substr(1, rank1.size() - 2))
    if (std::string("mwtvs").find(c) == std::string::npos) plain += c == 'L' ? 'B' : c;
  return plain;
}

TEST(MainWindow, OpensAtItsClientSize) {
  Session session({});
  ASSERT_FALSE(session.WaitForMainWindow().empty());
  EXPECT_EQ(e2e::WindowSize(session.window()), std::make_pair(458, 523));
  session.Click(e2e::kExitX);
  EXPECT_EQ(session.ExitCode(), 0);
}

TEST(MainWindow, WithoutTheFontAllFourButtonsWorkInTheTextView) {
  Session session({});
  ASSERT_FALSE(session.WaitForMainWindow().empty());
  const std::string first = session.CopiedText();
  ASSERT_TRUE(IsListing(CrLfLines(first))) << first;

  session.Click(e2e::kSwitchX);  // disabled
  EXPECT_EQ(session.CopiedText(), first);

  // A new draw repeats the listing only once in 1920 draws; five in a row never do.
  bool changed = false;
  for (int i = 0; i < 5 && !changed; ++i) {
    session.Click(e2e::kNextX);
    const std::string next = session.CopiedText();
    ASSERT_TRUE(IsListing(CrLfLines(next))) << next;
    changed = next != first;
  }
  EXPECT_TRUE(changed);

  session.Click(e2e::kExitX);
  EXPECT_EQ(session.ExitCode(), 0);
}

TEST(MainWindow, WithTheFontItSwitchesBetweenDiagramAndListingOfOnePosition) {
  Session session({}, Session::Font::Present);
  ASSERT_FALSE(session.WaitForMainWindow().empty());
  const std::vector<std::string> diagram = CrLfLines(session.CopiedText());
  ASSERT_TRUE(IsDiagram(diagram));

  session.Click(e2e::kSwitchX);
  const std::vector<std::string> listing = CrLfLines(session.CopiedText());
  ASSERT_TRUE(IsListing(listing));
  EXPECT_EQ(listing[11].substr(17), WhiteFromDiagram(diagram[8]));

  session.Click(e2e::kSwitchX);
  EXPECT_EQ(CrLfLines(session.CopiedText()), diagram);

  session.Click(e2e::kNextX);
  EXPECT_TRUE(IsDiagram(CrLfLines(session.CopiedText())));

  session.Click(e2e::kExitX);
  EXPECT_EQ(session.ExitCode(), 0);
}

TEST(MainWindow, ClosingFromTheTitleBarEndsWithCodeZero) {
  Session session({});
  ASSERT_FALSE(session.WaitForMainWindow().empty());
  e2e::CloseFromTitleBar(session.window());
  EXPECT_EQ(session.ExitCode(), 0);
}

}  // namespace
