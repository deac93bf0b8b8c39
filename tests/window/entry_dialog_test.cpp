// The entry dialog and the browser on Qt: the real QDialog read while it is shown and
// driven with keys, and the error box when no browser can be started. What the window
// accepts is the core suite's; here only how the backend shows it.
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "../support/temp_dir.h"
#include "platform/kit/desktop.h"
#include "platform/kit/entry_dialog.h"
#include "position/notation.h"
#include "position/numbering.h"
#include "window_fixture.h"

namespace {

void Press(QWidget* widget, Qt::Key key, const QString& text = {}) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(widget, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(widget, &release);
}

// Types the text into the dialog's focused widget, key by key.
void Type(QWidget* widget, const std::string& text) {
  for (char c : text) Press(widget, Qt::Key_unknown, QString(QChar(c)));
}

// Runs `use` on the dialog once it shows, then lets ShowEntryDialog return; a dialog
// still open after 10 s fails the test and is closed.
bool UseDialog(platform::Form& owner, const std::string& text, const platform::EntryCheck& check,
               const std::function<void(QDialog&)>& use) {
  QTimer poll;
  poll.setInterval(5);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr || !dialog->isVisible()) return;
    poll.stop();
    use(*dialog);
  });
  poll.start();
  const LoopDeadline deadline("the dialog", [] {
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dialog->reject();
  });
  return platform::ShowEntryDialog(
      owner,
      {"Go to position", "Position number (0 to 959):", "Enter a whole number from 0 to 959."},
      text, check);
}

// Refuses everything but "42".
std::string Only42(const std::string& entry) {
  return entry == "42" ? "" : "Enter a whole number from 0 to 959.";
}

QLabel* MessageLine(QDialog& dialog) {
  const QList<QLabel*> labels = dialog.findChildren<QLabel*>();
  return labels.size() == 2 ? labels[1] : nullptr;
}

TEST_F(WindowTest, TheEntryDialogShowsItsPartsWithTheTextSelectedAndTheEntryFocused) {
  Main::TfrmMain& form = Create(Font::Missing);
  const bool accepted = UseDialog(form, "518", Only42, [&form](QDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle().toStdString(), "Go to position");
    EXPECT_EQ(dialog.parentWidget(), form.native().widget);  // owned by the main window
    EXPECT_TRUE(dialog.isModal());
    const QList<QLabel*> labels = dialog.findChildren<QLabel*>();
    ASSERT_EQ(labels.size(), 2);
    EXPECT_EQ(labels[0]->text().toStdString(), "Position number (0 to 959):");
    EXPECT_EQ(labels[1]->text().toStdString(), "");
    auto* entry = dialog.findChild<QLineEdit*>();
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->text().toStdString(), "518");
    EXPECT_EQ(entry->selectedText().toStdString(), "518");
    EXPECT_EQ(dialog.focusWidget(), entry);
    // Tab order: entry, OK, Cancel, and round again.
    std::vector<std::string> order;
    QWidget* at = entry;
    for (int i = 0; i < 3; ++i) {
      at = at->nextInFocusChain();
      while (at->focusPolicy() == Qt::NoFocus) at = at->nextInFocusChain();
      auto* button = qobject_cast<QPushButton*>(at);
      order.push_back(button != nullptr ? button->text().toStdString() : "entry");
    }
    EXPECT_EQ(order, (std::vector<std::string>{"OK", "Cancel", "entry"}));
    Press(entry, Qt::Key_Escape);
  });
  EXPECT_FALSE(accepted);
}

TEST_F(WindowTest, TheEntryDialogShowsTheRefusalAndClosesOnAnAcceptedReturn) {
  Main::TfrmMain& form = Create(Font::Missing);
  std::vector<std::string> checked;
  const bool accepted = UseDialog(
      form, "518",
      [&checked](const std::string& entry) {
        checked.push_back(entry);
        return Only42(entry);
      },
      [](QDialog& dialog) {
        auto* entry = dialog.findChild<QLineEdit*>();
        const QSize size = dialog.size();
        Type(entry, "960");  // replaces the selection
        Press(entry, Qt::Key_Return);
        EXPECT_TRUE(dialog.isVisible());
        QLabel* message = MessageLine(dialog);
        EXPECT_EQ(message->text().toStdString(), "Enter a whole number from 0 to 959.");
        // Laid out for the message from the start: the same size, the whole line shown.
        QApplication::processEvents();
        EXPECT_EQ(dialog.size(), size);
        EXPECT_GE(message->width(), message->fontMetrics().horizontalAdvance(message->text()));
        EXPECT_EQ(entry->selectedText().toStdString(), "960");  // selected again
        Type(entry, "42");
        Press(entry, Qt::Key_Return);
      });
  EXPECT_TRUE(accepted);
  EXPECT_EQ(checked, (std::vector<std::string>{"960", "42"}));
}

// A paste turns each line break into a blank, as the Win32 build's does, so that a
// number copied with its newline is taken and two lines are refused. Pasted with the
// real Ctrl+V key into the selected entry, and through the entry's own paste.
TEST_F(WindowTest, TheEntryDialogPastesLineBreaksAsBlanks) {
  Main::TfrmMain& form = Create(Font::Missing);
  struct Case {
    QString clipboard;
    std::string entry;  // what OK hands the check
  } cases[] = {
      {"312\n", "312 "},       {"312\r\n", "312  "},  {"\n312", " 312"},
      {"312\n400", "312 400"}, {"\r1\r2\n", " 1 2 "},
  };
  for (const Case& c : cases) {
    for (bool by_key : {true, false}) {
      SCOPED_TRACE(c.entry + (by_key ? " by Ctrl+V" : " by paste()"));
      QGuiApplication::clipboard()->setText(c.clipboard);
      std::vector<std::string> checked;
      UseDialog(
          form, "518",
          [&checked](const std::string& entry) {
            checked.push_back(entry);
            return std::string();
          },
          [by_key](QDialog& dialog) {
            auto* entry = dialog.findChild<QLineEdit*>();
            if (by_key) {
              QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
              QApplication::sendEvent(entry, &press);
            } else {
              entry->paste();
            }
            Press(entry, Qt::Key_Return);
          });
      EXPECT_EQ(checked, std::vector<std::string>{c.entry});
    }
  }
}

TEST_F(WindowTest, TheEntryDialogsCancelAndCloseBoxAcceptNothing) {
  Main::TfrmMain& form = Create(Font::Missing);
  for (bool close_box : {false, true}) {
    int checks = 0;
    const bool accepted = UseDialog(
        form, "42",
        [&checks](const std::string& entry) {
          ++checks;
          return Only42(entry);
        },
        [close_box](QDialog& dialog) {
          if (close_box) {
            dialog.close();
            return;
          }
          for (QPushButton* button : dialog.findChildren<QPushButton*>())
            if (button->text() == "Cancel") button->click();
        });
    EXPECT_FALSE(accepted) << close_box;
    EXPECT_EQ(checks, 0);
  }
}

// No URL handler at all: the box has the title and icon of "Cannot open clipboard.",
// the error box of every failing handler, and its lines in lines of their own.
TEST_F(WindowTest, OpenOnLichessWithNoBrowserShowsTheErrorBox) {
  Main::TfrmMain& form = Create(Font::Missing);
  TempDir empty;
  const std::string path = std::getenv("PATH") != nullptr ? std::getenv("PATH") : "";
  setenv("PATH", empty.path().c_str(), 1);
  unsetenv("BROWSER");
  unsetenv("DEFAULT_BROWSER");
  ErrorBoxCatcher catcher;
  form.miOpenLichess->Click();
  setenv("PATH", path.c_str(), 1);
  EXPECT_EQ(catcher.Title(), "Quorvale");
  std::string address = "https://lichess.org/analysis/chess960/" +
                        Generate::StartFen(Generate::CurrentArrangement().value());
  std::replace(address.begin(), address.end(), ' ', '_');
  EXPECT_EQ(catcher.Text(), "Cannot open the web browser.\n" + address +
                                "\nThe address is on the clipboard: paste it into a web browser.");
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), address);
  EXPECT_EQ(catcher.Icon(), QMessageBox::Critical);
}

}  // namespace
