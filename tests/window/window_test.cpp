#include <QClipboard>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QScrollBar>
#include <QTimer>
#include <chrono>

#include "../support/scripted_draws.h"
#include "position/random.h"
#include "window_fixture.h"

namespace {

using Main::TfrmMain;

LineList Rendered(void (*render)(LineList&)) {
  LineList lines;
  render(lines);
  return lines;
}

const platform::FontSpec kDiagramFont = {"DiagramTTHabsburg", 36, false};
const platform::FontSpec kTextFont = {"Courier New", 20, true, /*fixed_pitch=*/true};

struct ViewExpectation {
  bool text_shown;
  const char* switch_caption;
  bool switch_enabled;
  platform::FontSpec font;
  void (*render)(LineList&);
};

const ViewExpectation kDiagramView = {false, "Text", true, kDiagramFont, Generate::FillDiagram};
const ViewExpectation kTextView = {true, "Diagram", true, kTextFont, Generate::FillText};
const ViewExpectation kTextOnly = {true, "Diagram", false, kTextFont, Generate::FillText};

void ExpectView(const TfrmMain& form, const ViewExpectation& view) {
  EXPECT_EQ(form.FTextShown, view.text_shown);
  EXPECT_EQ(form.btnSwitch->Caption(), view.switch_caption);
  EXPECT_EQ(form.btnSwitch->Enabled(), view.switch_enabled);
  EXPECT_EQ(form.reDiagram->Font(), view.font);
  const LineList expected = Rendered(view.render);
  EXPECT_EQ(form.reDiagram->Lines(), expected);
  EXPECT_EQ(*form.FLineList, expected);
  EXPECT_EQ(form.reDiagram->Color(), (platform::Rgb{255, 255, 0}));
}

std::string BackRankNow() {
  std::string s;
  for (int f = 1; f <= 8; ++f) s += static_cast<char>('0' + Generate::BackRank[f]);
  return s;
}

TEST_F(WindowTest, WithTheFontItOpensInTheDiagramView) {
  TfrmMain& form = Create(Font::Present);
  ExpectView(form, kDiagramView);
}

TEST_F(WindowTest, WithoutTheFontItStaysInTheTextView) {
  TfrmMain& form = Create(Font::Missing);
  ExpectView(form, kTextOnly);
  form.btnNext->Click();
  ExpectView(form, kTextOnly);
  form.btnSwitch->Click();  // disabled: nothing happens
  ExpectView(form, kTextOnly);
}

std::uint32_t MillisecondsOfDay() {
  using namespace std::chrono;
  return static_cast<std::uint32_t>(
      duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count() % 86'400'000);
}

TEST_F(WindowTest, TheFirstPositionComesFromASeedTakenAtCreation) {
  Generate::SetRandomState(1);  // as if a distribution test had left the source here
  const std::uint32_t before = MillisecondsOfDay();
  Create(Font::Missing);
  const std::uint32_t after = MillisecondsOfDay();
  if (after < before) GTEST_SKIP() << "created across midnight";
  // The source now stands five draws after a seed from the creation's time of day.
  bool found = false;
  for (std::uint32_t seed = before; seed <= after && !found; ++seed) {
    std::uint32_t state = seed;
    for (int draw = 0; draw < 5; ++draw) state = state * 134775813u + 1u;
    found = state == Generate::RandomState();
  }
  EXPECT_TRUE(found);
}

TEST_F(WindowTest, OnlyAFileAtExactlyThatPathEnablesTheDiagram) {
  std::filesystem::create_directories(FontPath());  // a folder of that name
  WriteFileBytes(FontPath().parent_path() / "DGHA____.TTF", "other name");
  TfrmMain& form = Create(Font::Missing);
  ExpectView(form, kTextOnly);
}

TEST_F(WindowTest, AnUnknownDataFolderMeansTextOnly) {
  setenv("XDG_DATA_HOME", ("/" + std::string(300, 'x')).c_str(), 1);  // longer than 255
  TfrmMain& form = Create(Font::Missing);
  ExpectView(form, kTextOnly);
}

TEST_F(WindowTest, SwitchShowsTheSamePositionInTheOtherViewAndBack) {
  TfrmMain& form = Create(Font::Present);
  const std::string position = BackRankNow();
  const LineList diagram = form.reDiagram->Lines();
  form.btnSwitch->Click();
  ExpectView(form, kTextView);
  EXPECT_EQ(BackRankNow(), position);
  form.btnSwitch->Click();
  ExpectView(form, kDiagramView);
  EXPECT_EQ(form.reDiagram->Lines(), diagram);
}

TEST_F(WindowTest, NextDrawsAPositionAndKeepsTheView) {
  TfrmMain& form = Create(Font::Present);
  {
    ScriptedDraws script({1, 2, 2, 3, 1});
    form.btnNext->Click();
    EXPECT_EQ(script.Bounds().size(), 5u);
  }
  ExpectView(form, kDiagramView);
  EXPECT_EQ(form.reDiagram->Lines()[8], "9tRNvLQmKLsNR0");
  form.btnSwitch->Click();
  {
    ScriptedDraws script({0, 0, 0, 0, 0});
    form.btnNext->Click();
  }
  ExpectView(form, kTextView);
  EXPECT_EQ(form.reDiagram->Lines()[11], "  From a1 to h1: BBQNNRKR");
}

TEST_F(WindowTest, CopyPutsTheShownLinesWithCrLfAndChangesNothing) {
  TfrmMain& form = Create(Font::Present);
  for (const ViewExpectation* view : {&kDiagramView, &kTextView}) {
    if (view == &kTextView) form.btnSwitch->Click();
    const std::string position = BackRankNow();
    std::string expected;
    for (const std::string& line : Rendered(view->render)) expected += line + "\r\n";
    QGuiApplication::clipboard()->clear();
    form.btnCopy->Click();
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), expected);
    form.btnCopy->Click();
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), expected);
    EXPECT_EQ(BackRankNow(), position);
    ExpectView(form, *view);
  }
}

TEST_F(WindowTest, AnErrorInAHandlerIsShownAndTheWindowGoesOn) {
  TfrmMain& form = Create(Font::Missing);
  const LineList shown = form.reDiagram->Lines();
  {
    ErrorBoxCatcher catcher;
    ScriptedDraws empty_script({});  // NewPosition's first draw throws
    form.btnNext->Click();
    EXPECT_EQ(catcher.Title(), "Quorvale");
    EXPECT_EQ(catcher.Text(), "script ran out of draws.");
    EXPECT_EQ(catcher.Icon(), QMessageBox::Critical);
  }
  EXPECT_EQ(form.reDiagram->Lines(), shown);
  form.btnNext->Click();
  ExpectView(form, kTextOnly);
}

TEST_F(WindowTest, LayoutFollowsTheFormDescription) {
  TfrmMain& form = Create(Font::Present);
  QWidget* window = form.native().widget;
  EXPECT_EQ(window->windowTitle().toStdString(), " Quorvale");
  EXPECT_EQ(window->size(), QSize(458, 523));
  EXPECT_EQ(window->minimumSize(), window->maximumSize());  // cannot be resized
  const Qt::WindowFlags flags = window->windowFlags();
  EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
  EXPECT_EQ(window->font().family().toStdString(), "MS Sans Serif");
  EXPECT_EQ(window->font().pointSize(), 8);

  QPlainTextEdit* box = form.reDiagram->native().widget;
  EXPECT_EQ(box->geometry(), QRect(0, 0, 458, 523));
  EXPECT_TRUE(box->isReadOnly());
  EXPECT_EQ(box->lineWrapMode(), QPlainTextEdit::NoWrap);
  EXPECT_EQ(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  EXPECT_EQ(box->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  EXPECT_FALSE(box->focusPolicy() & Qt::TabFocus);
  EXPECT_EQ(box->palette().color(QPalette::Text),
            QApplication::palette().color(QPalette::Highlight));

  struct Expected {
    platform::Button* button;
    QRect rect;
    const char* caption;
  } buttons[] = {
      {form.btnNext, {30, 481, 75, 25}, "Next pos."},
      {form.btnSwitch, {122, 481, 75, 25}, "Text"},
      {form.btnCopy, {215, 481, 75, 25}, "Copy"},
      {form.btnExit, {347, 481, 75, 25}, "Exit"},
  };
  const QObjectList& stacking = window->children();
  for (const Expected& e : buttons) {
    QPushButton* b = e.button->native().widget;
    EXPECT_EQ(b->geometry(), e.rect) << e.caption;
    EXPECT_EQ(b->text().toStdString(), e.caption);
    EXPECT_FALSE(b->isDefault());
    EXPECT_FALSE(b->autoDefault());
    EXPECT_TRUE(b->focusPolicy() & Qt::TabFocus);
    EXPECT_GT(stacking.indexOf(b), stacking.indexOf(box)) << "buttons lie on the box";
  }
  // Tab goes round the four buttons in their order and never into the box.
  QWidget* w = form.btnNext->native().widget;
  for (const Expected& e : {buttons[1], buttons[2], buttons[3], buttons[0]}) {
    do w = w->nextInFocusChain();
    while (!(w->focusPolicy() & Qt::TabFocus) || !w->isEnabled());
    EXPECT_EQ(w, e.button->native().widget) << e.caption;
  }
}

TEST_F(WindowTest, ExitAndTheCloseBoxBothEndTheMessageLoopAndDestroyTheWindow) {
  for (bool from_title_bar : {false, true}) {
    TfrmMain& form = Create(Font::Missing);
    int destroyed = 0;
    form.OnDestroy = [&destroyed, &form, handler = form.OnDestroy](platform::Object& sender) {
      ++destroyed;
      EXPECT_NE(form.FLineList, nullptr);
      handler(sender);
      EXPECT_EQ(form.FLineList, nullptr);
    };
    QTimer::singleShot(0, [&form, from_title_bar] {
      if (from_title_bar)
        form.native().widget->close();
      else
        form.btnExit->Click();
    });
    platform::Application::Instance().Run();  // returns once the loop ends
    Main::frmMain = nullptr;
    EXPECT_EQ(destroyed, 1);
  }
}

TEST_F(WindowTest, ARealFontFileAtThePathIsLoadedForTheProgram) {
  // Any TrueType file will do to see it loaded; the system's own list does not change.
  const std::filesystem::path font =
      "/usr/share/fonts/truetype/liberation/LiberationMono-Regular.ttf";
  ASSERT_TRUE(std::filesystem::exists(font));
  std::filesystem::create_directories(FontPath().parent_path());
  std::filesystem::copy_file(font, FontPath());
  TfrmMain& form = Create(Font::Missing);  // the file is there already
  EXPECT_FALSE(form.FTextShown);
  bool loaded = false;
  for (int id = 0; id < 64 && !loaded; ++id)
    loaded = QFontDatabase::applicationFontFamilies(id).contains("Liberation Mono");
  EXPECT_TRUE(loaded);
}

}  // namespace
