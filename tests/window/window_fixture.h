#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "../support/temp_dir.h"
#include "platform/kit/application.h"
#include "platform/kit/qt/widgets.h"
#include "window/frm_main.h"

// A loop (the message loop, a menu's, a dialog's) that is still running after 10 s
// fails the test, with `what` in its message, and is ended by `end`, instead of hanging
// the suite.
class LoopDeadline {
 public:
  LoopDeadline(const std::string& what, std::function<void()> end) {
    timer_.setSingleShot(true);
    QObject::connect(&timer_, &QTimer::timeout, [what, end] {
      ADD_FAILURE() << what << " was still running after 10 s";
      end();
    });
    timer_.start(10000);
  }

 private:
  QTimer timer_;
};

// A temp folder as the user's data folder, with or without the diagram font's file,
// and the real main window created in it as the program creates it.
class WindowTest : public testing::Test {
 protected:
  enum class Font { Missing, Present };

  void SetUp() override { setenv("XDG_DATA_HOME", data_home_.path().c_str(), 1); }
  void TearDown() override {
    platform::Application::Instance().DestroyForms();
    Main::frmMain = nullptr;
    unsetenv("XDG_DATA_HOME");
  }

  std::filesystem::path FontPath() const { return data_home_ / "fonts" / "dgha____.ttf"; }

  Main::TfrmMain& Create(Font font) {
    if (font == Font::Present) {
      std::filesystem::create_directories(FontPath().parent_path());
      WriteFileBytes(FontPath(), "not really a font");
    }
    platform::Application::Instance().CreateForm(Main::frmMain);
    Main::frmMain->Show();  // as the program shows it: the box lays out what it shows
    return *Main::frmMain;
  }

  TempDir data_home_;
};

// Closes the next message box that opens, keeping its title and text, so a test can
// run code that shows one.
class ErrorBoxCatcher {
 public:
  ErrorBoxCatcher() {
    timer_.setInterval(10);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        title_ = box->windowTitle().toStdString();
        text_ = box->text().toStdString();
        icon_ = box->icon();
        box->accept();
      }
    });
    timer_.start();
  }

  const std::string& Title() const { return title_; }
  const std::string& Text() const { return text_; }
  QMessageBox::Icon Icon() const { return icon_; }

 private:
  QTimer timer_;
  std::string title_, text_;
  QMessageBox::Icon icon_ = QMessageBox::NoIcon;
};
