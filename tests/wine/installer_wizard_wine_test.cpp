// The installer's wizard as a new user meets it under Wine, walked with the keyboard:
// the welcome page, the licence, the folder, the finish page whose "Run Quorvale" starts
// the installed program; and one installer at a time.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "../e2e/process.h"
#include "../e2e/x11.h"
#include "installation.h"
#include "window/frm_main_layout.h"
#include "wine_prefix.h"

namespace {

using namespace std::chrono_literals;
using namespace installation;
using wine::WinePrefix;

TEST_F(InstallerTest, ReturnThroughTheWizardInstallsAndRunQuorvaleStartsIt) {
  WinePrefix wine;
  const pid_t setup = wine.StartExe(packages_->installer.string(), {});

  std::string welcome, licence, finish;
  ASSERT_TRUE(WaitForShown(wine, "Quorvale Setup", "Welcome to Quorvale Setup", &welcome));
  EXPECT_NE(welcome.find("*control Button - &Next >"), std::string::npos) << welcome;
  PressOnWizard("Quorvale Setup", "Return");
  ASSERT_TRUE(WaitForShown(wine, "Quorvale Setup", "License Agreement", &licence));
  // The branding line is a blank, not NSIS's name and version.
  EXPECT_EQ(licence.find("Nullsoft"), std::string::npos) << licence;
  PressOnWizard("Quorvale Setup", "Return");  // I Agree
  ASSERT_TRUE(WaitForShown(wine, "Quorvale Setup", "Choose Install Location"));
  PressOnWizard("Quorvale Setup", "Return");  // Install

  ASSERT_TRUE(WaitForShown(wine, "Quorvale Setup", "Completing Quorvale Setup", &finish));
  EXPECT_NE(finish.find("control Button checked Run Quorvale"), std::string::npos) << finish;
  EXPECT_NE(finish.find("control Button unchecked Show the README"), std::string::npos) << finish;
  EXPECT_EQ(finish.find("Nullsoft"), std::string::npos) << finish;
  EXPECT_FALSE(e2e::WindowShown(" Quorvale")) << "the program started before Finish";
  PressOnWizard("Quorvale Setup", "Return");  // Finish
  EXPECT_EQ(e2e::WaitExit(setup, 60s), 0);

  // The installed program, started by the finish page: its window, then Exit.
  const std::string window = e2e::WaitForWindow(" Quorvale", 90s);
  ASSERT_FALSE(window.empty()) << "\"Run Quorvale\" started no program";
  EXPECT_TRUE(fs::exists(Folder(wine) / "quorvale.exe"));
  EXPECT_EQ(QuorvaleEntries(wine).size(), 1u);
  e2e::ClickButton(window, Main::layout::kExitButton);
  EXPECT_TRUE(e2e::WaitFor([] { return !e2e::WindowShown(" Quorvale"); }, 30s));
  EXPECT_TRUE(EveryProgramEnds(wine));
}

TEST_F(InstallerTest, ASecondInstallerChangesNothingWhileOneRuns) {
  WinePrefix wine;
  const pid_t first = wine.StartExe(packages_->installer.string(), {});
  ASSERT_TRUE(WaitForShown(wine, "Quorvale Setup", "Welcome to Quorvale Setup"));

  EXPECT_EQ(RunSilently(wine, packages_->installer.string()), 2);
  EXPECT_FALSE(fs::exists(Folder(wine)));
  EXPECT_TRUE(QuorvaleEntries(wine).empty());

  PressOnWizard("Quorvale Setup", "Escape");  // the first one's Cancel
  EXPECT_EQ(e2e::WaitExit(first, 60s), 1);
  EXPECT_FALSE(fs::exists(Folder(wine)));
}

}  // namespace
