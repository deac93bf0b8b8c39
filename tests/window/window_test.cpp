// What the Qt backend must map of the window kit, on the real window: the form's
// geometry, flags and fonts, the text box's colours and flags, each view's font and
// lines as the widgets hold them, the system clipboard, the stop box for a click's
// error, disabled buttons, Tab order, font loading, and the message loop's end. The
// window's own logic (its states, handlers and copy text) is tested once, on the fake
// kit, in the core suite.
#include <QClipboard>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QScrollBar>
#include <QTimer>

#include "../support/rendered_lines.h"
#include "../support/scripted_draws.h"
#include "window/frm_main_layout.h"
#include "window_fixture.h"

namespace {

using Main::TfrmMain;
namespace layout = Main::layout;

QRect ToQRect(const platform::Bounds& b) {
  return {b.left, b.top, b.width, b.height};
}

// Each view's font reaches the widget as family, point size and weight, with no other
// style; the lines reach it one per text block; the box keeps its colours.
TEST_F(WindowTest, EachViewsFontAndLinesReachTheWidget) {
  TfrmMain& form = Create(Font::Present);
  QPlainTextEdit* box = form.reDiagram->native().widget;
  struct View {
    const char* family;
    int points;
    bool bold;
    bool fixed_pitch;
    const char* caption;
    void (*render)(LineList&);
  };
  for (const View& view :
       {View{"DiagramTTHabsburg", 36, false, false, "Text", Generate::FillDiagram},
        View{"Courier New", 20, true, true, "Diagram", Generate::FillText}}) {
    SCOPED_TRACE(view.family);
    if (view.bold) form.btnSwitch->Click();
    const QFont font = box->font();
    EXPECT_EQ(font.family().toStdString(), view.family);
    EXPECT_EQ(font.pointSize(), view.points);
    EXPECT_EQ(font.bold(), view.bold);
    EXPECT_FALSE(font.italic() || font.underline() || font.strikeOut());
    EXPECT_EQ(font.fixedPitch(), view.fixed_pitch);
    EXPECT_EQ(form.reDiagram->Font(),
              (platform::FontSpec{view.family, view.points, view.bold, view.fixed_pitch}));
    const LineList lines = Rendered(view.render);
    EXPECT_EQ(box->blockCount(), static_cast<int>(lines.size()));
    EXPECT_EQ(form.reDiagram->Lines(), lines);
    EXPECT_EQ(form.btnSwitch->native().widget->text().toStdString(), view.caption);
    EXPECT_EQ(box->palette().color(QPalette::Base), QColor(255, 255, 0));
    EXPECT_EQ(form.reDiagram->Color(), (pixels::Rgb{255, 255, 0}));
    EXPECT_EQ(box->palette().color(QPalette::Text),
              QApplication::palette().color(QPalette::Highlight));
  }
}

TEST_F(WindowTest, ADisabledButtonIgnoresClicks) {
  TfrmMain& form = Create(Font::Missing);
  EXPECT_FALSE(form.btnSwitch->native().widget->isEnabled());
  const LineList shown = form.reDiagram->Lines();
  form.btnSwitch->Click();
  form.btnSwitch->native().widget->click();
  EXPECT_EQ(form.reDiagram->Lines(), shown);
  EXPECT_TRUE(form.FTextShown);
}

// The system clipboard gets the copy text byte for byte, CR LF included, in both views.
TEST_F(WindowTest, CopyReachesTheSystemClipboard) {
  TfrmMain& form = Create(Font::Present);
  for (void (*render)(LineList&) : {Generate::FillDiagram, Generate::FillText}) {
    if (render == Generate::FillText) form.btnSwitch->Click();
    const std::string expected = WithCrLfAfterEach(Rendered(render));
    for (int copy = 0; copy < 2; ++copy) {
      QGuiApplication::clipboard()->clear();
      form.btnCopy->Click();
      EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), expected);
    }
  }
}

// A click's error does not cross Qt's signal: the application shows it in a critical
// box titled "Quorvale", with a full stop added.
TEST_F(WindowTest, AClicksErrorIsShownInAStopBox) {
  TfrmMain& form = Create(Font::Missing);
  ErrorBoxCatcher catcher;
  ScriptedDraws empty_script({});  // NewPosition's first draw throws
  form.btnNext->Click();
  EXPECT_EQ(catcher.Title(), "Quorvale");
  EXPECT_EQ(catcher.Text(), "script ran out of draws.");
  EXPECT_EQ(catcher.Icon(), QMessageBox::Critical);
}

TEST_F(WindowTest, LayoutFollowsTheFormDescription) {
  TfrmMain& form = Create(Font::Present);
  QWidget* window = form.native().widget;
  EXPECT_EQ(window->windowTitle().toStdString(), " Quorvale");
  EXPECT_EQ(window->size(), QSize(layout::kClientWidth, layout::kClientHeight));
  EXPECT_EQ(window->minimumSize(), window->maximumSize());  // cannot be resized
  const Qt::WindowFlags flags = window->windowFlags();
  EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
  EXPECT_EQ(window->font().family().toStdString(), "MS Sans Serif");
  EXPECT_EQ(window->font().pointSize(), 8);

  QPlainTextEdit* box = form.reDiagram->native().widget;
  EXPECT_EQ(box->geometry(), ToQRect(layout::kDiagramBox));
  EXPECT_TRUE(box->isReadOnly());
  EXPECT_EQ(box->lineWrapMode(), QPlainTextEdit::NoWrap);
  EXPECT_EQ(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  EXPECT_EQ(box->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  EXPECT_FALSE(box->focusPolicy() & Qt::TabFocus);
  EXPECT_EQ(box->palette().color(QPalette::Text),
            QApplication::palette().color(QPalette::Highlight));

  struct Expected {
    platform::Button* button;
    platform::Bounds bounds;
    const char* caption;
  } buttons[] = {
      {form.btnNext, layout::kNextButton, "Next pos."},
      {form.btnSwitch, layout::kSwitchButton, "Text"},
      {form.btnCopy, layout::kCopyButton, "Copy"},
      {form.btnExit, layout::kExitButton, "Exit"},
  };
  const QObjectList& stacking = window->children();
  for (const Expected& e : buttons) {
    QPushButton* b = e.button->native().widget;
    EXPECT_EQ(b->geometry(), ToQRect(e.bounds)) << e.caption;
    EXPECT_EQ(b->text().toStdString(), e.caption);
    EXPECT_EQ(b->font().family().toStdString(), "MS Sans Serif");
    EXPECT_FALSE(b->isDefault());
    EXPECT_FALSE(b->autoDefault());
    EXPECT_TRUE(b->focusPolicy() & Qt::TabFocus);
    EXPECT_GT(stacking.indexOf(b), stacking.indexOf(box)) << "buttons lie on the box";
  }
  // Tab goes round the four buttons in their order and never into the box. The walk to
  // the next tab stop takes at most as many steps as the window has widgets, so a chain
  // that breaks or loops short of one fails instead of hanging.
  const qsizetype widgets = window->findChildren<QWidget*>().size() + 1;
  const auto next_tab_stop = [widgets](QWidget* w) -> QWidget* {
    for (qsizetype step = 0; step < widgets && w != nullptr; ++step)
      if ((w = w->nextInFocusChain()) != nullptr && (w->focusPolicy() & Qt::TabFocus) &&
          w->isEnabled())
        return w;
    return nullptr;
  };
  QWidget* w = form.btnNext->native().widget;
  for (const Expected& e : {buttons[1], buttons[2], buttons[3], buttons[0]}) {
    w = next_tab_stop(w);
    ASSERT_EQ(w, e.button->native().widget) << e.caption;
  }
}

TEST_F(WindowTest, ExitAndTheCloseBoxBothEndTheMessageLoopAndDestroyTheWindow) {
  for (bool from_title_bar : {false, true}) {
    TfrmMain& form = Create(Font::Missing);
    int destroyed = 0;
    form.OnDestroy = [&destroyed, handler = form.OnDestroy](platform::Object& sender) {
      ++destroyed;
      handler(sender);
    };
    QTimer::singleShot(0, [&form, from_title_bar] {
      if (from_title_bar)
        form.native().widget->close();
      else
        form.btnExit->Click();
    });
    const LoopDeadline deadline("the message loop",
                                [] { platform::Application::Instance().Terminate(); });
    platform::Application::Instance().Run();  // returns once the loop ends
    Main::frmMain = nullptr;
    EXPECT_EQ(destroyed, 1);
  }
}

// The program loads the font itself, also from a data folder whose name is not UTF-8:
// such bytes cannot reach the toolkit as a file name, which it takes as UTF-8 text. And
// from one whose name is longer than the 256 bytes the Windows side asks with.
TEST_F(WindowTest, ARealFontFileAtThePathIsLoadedForTheProgram) {
  // Any TrueType file will do to see it loaded; the system's own list does not change.
  const std::filesystem::path font =
      "/usr/share/fonts/truetype/liberation/LiberationMono-Regular.ttf";
  ASSERT_TRUE(std::filesystem::exists(font));
  struct Case {
    const char* name;
    std::string folder;  // below the test's data folder
  } cases[] = {{"plain", ""},
               {"not UTF-8", "x\xff\xfe"},
               {"longer than 256 bytes",
                std::string(100, 'x') + "/" + std::string(100, 'y') + "/" + std::string(100, 'z')}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QFontDatabase::removeAllApplicationFonts();
    const std::filesystem::path data_home = data_home_.path() / c.folder;
    setenv("XDG_DATA_HOME", data_home.c_str(), 1);
    std::filesystem::create_directories(data_home / "fonts");
    std::filesystem::copy_file(font, data_home / "fonts" / "dgha____.ttf");
    TfrmMain& form = Create(Font::Missing);  // the file is there already
    EXPECT_FALSE(form.FTextShown);
    bool loaded = false;
    for (int id = 0; id < 64 && !loaded; ++id)
      loaded = QFontDatabase::applicationFontFamilies(id).contains("Liberation Mono");
    EXPECT_TRUE(loaded);
    platform::Application::Instance().DestroyForms();
    Main::frmMain = nullptr;
  }
}

}  // namespace

namespace {

// Screen readers: the text box is "Position"; the board window, once shown, is named
// by its title and described by the position in words, both following "Next pos.";
// F11 puts it full screen on Qt's side too, and Escape takes it back and hides it.
TEST_F(WindowTest, TheBoxAndTheBoardWindowCarryTheirAccessibleNames) {
  TfrmMain& form = Create(Font::Present);
  EXPECT_EQ(form.reDiagram->native().widget->accessibleName(), "Position");
  {
    ScriptedDraws script({1, 2, 2, 3, 1});  // RNBQKBNR, 518
    form.btnNext->Click();
  }
  form.miShowBoardClick(form);
  const auto board_window = [] {
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (widget->isVisible() &&
          widget->windowTitle().endsWith(QString::fromUtf8(" \u2013 Quorvale")))
        return widget;
    return static_cast<QWidget*>(nullptr);
  };
  QWidget* board = board_window();
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(board->windowTitle(), QString::fromUtf8("518  RNBQKBNR \u2013 Quorvale"));
  EXPECT_EQ(board->accessibleName(), board->windowTitle());
  EXPECT_EQ(board->accessibleDescription(),
            "White: rook a1, knight b1, bishop c1, queen d1, king e1, bishop f1, knight g1, "
            "rook h1, pawns on rank 2. Black: the same on ranks 8 and 7.");
  {
    ScriptedDraws script({0, 0, 0, 0, 0});  // BBQNNRKR, 0
    form.btnNext->Click();
  }
  EXPECT_EQ(board->accessibleName(), QString::fromUtf8("0  BBQNNRKR \u2013 Quorvale"));
  EXPECT_TRUE(board->accessibleDescription().startsWith("White: bishop a1, bishop b1, queen c1"));
  EXPECT_GE(board->minimumWidth(), 200);
  EXPECT_GE(board->minimumHeight(), 216);
  EXPECT_FALSE(board->isFullScreen());
  form.FBoardWindow->KeyPressed(platform::PictureWindowKey::F11);
  EXPECT_TRUE(board->isFullScreen());
  form.FBoardWindow->KeyPressed(platform::PictureWindowKey::Escape);
  EXPECT_FALSE(board->isFullScreen());
  EXPECT_TRUE(board->isVisible());
  form.FBoardWindow->KeyPressed(platform::PictureWindowKey::Escape);
  EXPECT_FALSE(board->isVisible());
}

}  // namespace
