#pragma once

// The real main window of the Win32 backend, for the Win32 suites: created with or
// without the diagram font's file in the Windows directory (the suites run in a
// throwaway Wine prefix), destroyed and the file removed after each test.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../support/temp_dir.h"
#include "platform/kit/application.h"
#include "platform/os/locations.h"
#include "window/frm_main.h"

class Win32WindowFixture : public testing::Test {
 protected:
  enum class Font { Missing, Present };

  static std::string FontPath() { return platform::FontFilePath().value(); }

  void TearDown() override {
    platform::Application::Instance().DestroyForms();
    Main::frmMain = nullptr;
    RemoveFontFile();
  }

  Main::TfrmMain& Create(Font font) {
    RemoveFontFile();
    if (font == Font::Present) {
      std::filesystem::create_directories(std::filesystem::path(FontPath()).parent_path());
      WriteFileBytes(FontPath(), "not really a font");
    }
    platform::Application::Instance().CreateForm(Main::frmMain);
    return *Main::frmMain;
  }

 private:
  static void RemoveFontFile() {
    std::error_code ignored;
    std::filesystem::remove(FontPath(), ignored);
  }
};
