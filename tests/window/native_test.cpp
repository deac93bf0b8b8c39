// The Qt window as a native program's: keys on the buttons, the fixed-pitch request of
// the text view, the window's icon.
#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScrollBar>

#include <chrono>

#include "window_fixture.h"

namespace {

void Press(QWidget* widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers);
  QApplication::sendEvent(widget, &press);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers);
  QApplication::sendEvent(widget, &release);
}

TEST_F(WindowTest, ReturnEnterAndSpaceClickTheButtonTheyReach) {
  Main::TfrmMain& form = Create(Font::Present);
  struct Case {
    int key;
    Qt::KeyboardModifiers modifiers;
  } cases[] = {{Qt::Key_Return, Qt::NoModifier},
               {Qt::Key_Enter, Qt::KeypadModifier},
               {Qt::Key_Space, Qt::NoModifier}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    QGuiApplication::clipboard()->clear();
    Press(form.btnCopy->native().widget, c.key, c.modifiers);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(),
              CrLfText(form.reDiagram->Lines()));
    const bool text_shown = form.FTextShown;
    Press(form.btnSwitch->native().widget, c.key, c.modifiers);
    EXPECT_NE(form.FTextShown, text_shown);
  }
  // Return with a modifier is no click, and the box takes no key as a click.
  const bool text_shown = form.FTextShown;
  Press(form.btnSwitch->native().widget, Qt::Key_Return, Qt::ControlModifier);
  Press(form.reDiagram->native().widget, Qt::Key_Return);
  EXPECT_EQ(form.FTextShown, text_shown);
  for (platform::Button* button : {form.btnNext, form.btnSwitch, form.btnCopy, form.btnExit})
    EXPECT_FALSE(button->native().widget->isDefault());
}

// The diagram view's ten lines are taller than the box, so it could scroll: Space, as
// in a read-only Windows edit control, leaves it at its top line, where the arrows move
// it line by line and Page Down a page.
TEST_F(WindowTest, SpaceInTheReadOnlyBoxLeavesItsViewWhereTheArrowsAndPageDownScroll) {
  Main::TfrmMain& form = Create(Font::Present);
  form.Show();  // the box's page is known once it is laid out on the screen
  QApplication::processEvents();
  QPlainTextEdit* box = form.reDiagram->native().widget;
  const QScrollBar* bar = box->verticalScrollBar();
  ASSERT_GT(bar->pageStep(), 0);
  ASSERT_GT(bar->maximum(), 0) << "the box has nothing to scroll";
  ASSERT_EQ(bar->value(), 0);
  for (Qt::KeyboardModifiers modifiers : {Qt::NoModifier, Qt::ShiftModifier}) {
    Press(box, Qt::Key_Space, modifiers);
    EXPECT_EQ(bar->value(), 0);
  }
  Press(box, Qt::Key_Down);
  EXPECT_EQ(bar->value(), 1);
  Press(box, Qt::Key_Space);
  EXPECT_EQ(bar->value(), 1);
  Press(box, Qt::Key_Up);
  EXPECT_EQ(bar->value(), 0);
  Press(box, Qt::Key_PageDown);
  EXPECT_EQ(bar->value(), std::min(bar->pageStep(), bar->maximum()));
}

TEST_F(WindowTest, ADisabledButtonTakesNoReturn) {
  Main::TfrmMain& form = Create(Font::Missing);  // the switch is disabled
  Press(form.btnSwitch->native().widget, Qt::Key_Return);
  EXPECT_TRUE(form.FTextShown);
}

TEST_F(WindowTest, TheTextViewAsksForAFixedPitchFaceSoThatAStandInIsOneToo) {
  Main::TfrmMain& form = Create(Font::Missing);
  EXPECT_TRUE(form.reDiagram->Font().fixed_pitch);
  // Every letter of the listing as wide as a blank: its columns line up, in the face
  // asked for and in the stand-in for a face that is missing.
  const auto one_width = [](const QFont& font) {
    const QFontMetrics metrics(font);
    const int blank = metrics.horizontalAdvance(QLatin1Char(' '));
    for (char c : std::string("WhiteBlackFromtoKQRNBh18-:"))
      if (metrics.horizontalAdvance(QLatin1Char(c)) != blank) return false;
    return true;
  };
  EXPECT_TRUE(one_width(form.reDiagram->native().widget->font()));
  form.reDiagram->SetFont({"Quorvale No Such Face", 20, true, /*fixed_pitch=*/true});
  EXPECT_TRUE(one_width(form.reDiagram->native().widget->font()));
}

// The icon is set once the window is on its way to the screen, from the message loop:
// polled for, at most 10 s.
QIcon ShownIcon(Main::TfrmMain& form) {
  QWidget* window = form.native().widget;
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (window->windowIcon().isNull() && std::chrono::steady_clock::now() < until)
    QApplication::processEvents(QEventLoop::AllEvents, 50);
  return window->windowIcon();
}

TEST_F(WindowTest, TheWindowCarriesTheProgramsIcon) {
  Main::TfrmMain& form = Create(Font::Missing);
  const QIcon icon = ShownIcon(form);
  ASSERT_FALSE(icon.isNull());
  // What a title bar, task bar and switcher show; the larger ones are the theme's.
  EXPECT_EQ(icon.availableSizes(),
            (QList<QSize>{{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}}));
  const QImage image = icon.pixmap(64, 64).toImage();
  ASSERT_EQ(image.width(), 64);
  EXPECT_EQ(image.pixelColor(26, 5), QColor(0xFF, 0xFF, 0x00));   // the yellow board
  EXPECT_EQ(image.pixelColor(14, 14), QColor(0x0A, 0x24, 0x6A));  // a dark square
}

// At 16, 24 and 32 px the icon is a small drawing, whose squares lie on whole pixels:
// within the squares' reach every pixel is the board's yellow or a square's blue, where
// the full drawing's "960" would blend them into a smudge, and the 16 px drawing's
// squares at 24 px would blend at their edges.
TEST_F(WindowTest, TheSmallIconsAreCrisp) {
  Main::TfrmMain& form = Create(Font::Missing);
  const QIcon icon = ShownIcon(form);
  const QColor yellow(0xFF, 0xFF, 0x00), blue(0x0A, 0x24, 0x6A);
  for (int size : {16, 24, 32}) {
    SCOPED_TRACE(size);
    const QImage image = icon.pixmap(size, size).toImage();
    ASSERT_EQ(image.width(), size);
    const int squares_from = size / 8;  // the board's frame and rounded corners lie outside
    int off = 0;
    for (int y = squares_from; y < size - squares_from; ++y)
      for (int x = squares_from; x < size - squares_from; ++x)
        if (image.pixelColor(x, y) != yellow && image.pixelColor(x, y) != blue) ++off;
    EXPECT_EQ(off, 0) << "pixels neither yellow nor blue";
    EXPECT_EQ(image.pixelColor(size * 14 / 64, size * 14 / 64), blue);
  }
}

}  // namespace
