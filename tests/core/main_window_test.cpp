// The main window's logic, tested once, on the fake window kit: its three view states
// and every transition between them, the font and switch caption of each view, the
// text that "Copy" puts on the clipboard, the font file test at creation, the seed of
// the first position, errors from handlers, and the end of the program by "Exit" or
// the close box. The Qt and Win32 suites check only how their backend maps the kit
// onto the toolkit; whatever the window decides is checked here, on every build and
// under the sanitizers.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "../support/arrangements.h"
#include "../support/rendered_lines.h"
#include "../support/scripted_draws.h"
#include "../support/temp_dir.h"
#include "board/board_image.h"
#include "platform/kit/application.h"
#include "platform/os/locations.h"
#include "position/generate.h"
#include "position/notation.h"
#include "position/numbering.h"
#include "position/random.h"
#include "tests/fake_kit/fake_kit.h"
#include "window/frm_main.h"

namespace {

namespace fs = std::filesystem;
using Main::TfrmMain;

// A fresh application object of the fake kit and an empty fake desktop for each test,
// and a font folder the test owns: on Linux a temp folder stands in as the user's
// data folder; on Windows it is the Windows directory's own Fonts folder (the suite
// runs in a throwaway Wine prefix there), and every file put there is removed again.
class MainWindowTest : public testing::Test {
 protected:
  enum class Font { Missing, Present };

  void SetUp() override {
    fake_kit::ResetDesktop();
#ifndef _WIN32
    setenv("XDG_DATA_HOME", data_home_.path().string().c_str(), 1);
#endif
  }
  void TearDown() override {
    application_.DestroyForms();
    Main::frmMain = nullptr;
    std::error_code ignored;
    for (const fs::path& path : placed_) fs::remove_all(path, ignored);
#ifndef _WIN32
    unsetenv("XDG_DATA_HOME");
#endif
  }

  // The path the window tests: the Windows directory followed by the font's file.
  static fs::path FontPath() {
    return platform::FontFilePath().value();
  }

  // Puts a file of that name into the font folder (a folder when `as_folder`).
  void PlaceInFonts(const std::string& name, bool as_folder = false) {
    const fs::path path = FontPath().parent_path() / name;
    fs::create_directories(path.parent_path());
    placed_.push_back(path);
    if (as_folder)
      fs::create_directory(path);
    else
      WriteFileBytes(path, "not really a font");
  }

  TfrmMain& Create(Font font) {
    if (font == Font::Present) PlaceInFonts(FontPath().filename().string());
    application_.CreateForm(Main::frmMain);
    return *Main::frmMain;
  }

  // Created on a position drawn from known draws, instead of the clock's.
  TfrmMain& CreateOn(Font font, const std::vector<std::int32_t>& draws) {
    ScriptedDraws script(draws);
    return Create(font);
  }

  const std::vector<fake_kit::ErrorBox>& ErrorBoxes() const {
    return fake_kit::desktop().error_boxes;
  }

  int argc_ = 1;
  char program_[9] = "quorvale";
  char* argv_[2] = {program_, nullptr};
  platform::Application application_{argc_, argv_};
  TempDir data_home_;
  std::vector<fs::path> placed_;
};

const std::vector<std::int32_t> kBBQNNRKR = {0, 0, 0, 0, 0};
const std::vector<std::int32_t> kRNBQKBNR = {1, 2, 2, 3, 1};

enum class View { Diagram, Text, TextOnly };

const char* Name(View view) {
  switch (view) {
    case View::Diagram:
      return "Diagram";
    case View::Text:
      return "Text";
    case View::TextOnly:
      return "TextOnly";
  }
  return "?";
}

// Everything the window shows of a view state.
struct ViewExpectation {
  bool text_shown;
  const char* switch_caption;
  bool switch_enabled;
  platform::FontSpec font;
  void (*render)(LineList&);
};

ViewExpectation Expected(View view) {
  const platform::FontSpec diagram_font = {"DiagramTTHabsburg", 36, false};
  const platform::FontSpec text_font = {"Courier New", 20, true, /*fixed_pitch=*/true};
  switch (view) {
    case View::Diagram:
      return {false, "Text", true, diagram_font, Generate::FillDiagram};
    case View::Text:
      return {true, "Diagram", true, text_font, Generate::FillText};
    case View::TextOnly:
      break;
  }
  return {true, "Diagram", false, text_font, Generate::FillText};
}

void ExpectView(const TfrmMain& form, View view) {
  SCOPED_TRACE(std::string("view ") + Name(view));
  const ViewExpectation expected = Expected(view);
  EXPECT_EQ(form.FTextShown, expected.text_shown);
  EXPECT_EQ(form.btnSwitch->Caption(), expected.switch_caption);
  EXPECT_EQ(form.btnSwitch->Enabled(), expected.switch_enabled);
  EXPECT_EQ(form.reDiagram->Font(), expected.font);
  const LineList lines = Rendered(expected.render);
  EXPECT_EQ(form.reDiagram->Lines(), lines);
  ASSERT_NE(form.FLineList, nullptr);
  EXPECT_EQ(*form.FLineList, lines);
  // Only the font changes with the view; the box keeps its yellow background.
  EXPECT_EQ(form.reDiagram->Color(), (pixels::Rgb{255, 255, 0}));
  for (platform::Button* button : {form.btnNext, form.btnCopy, form.btnExit})
    EXPECT_TRUE(button->Enabled()) << button->Caption();
  EXPECT_EQ(form.btnNext->Caption(), "Next pos.");
  EXPECT_EQ(form.btnCopy->Caption(), "Copy");
  EXPECT_EQ(form.btnExit->Caption(), "Exit");
}

// Opening: the diagram view with the font's file, else the text-only state; the box
// is never empty.
TEST_F(MainWindowTest, WithTheFontItOpensInTheDiagramView) {
  TfrmMain& form = CreateOn(Font::Present, kRNBQKBNR);
  ExpectView(form, View::Diagram);
  ASSERT_EQ(form.reDiagram->Lines().size(), 10u);
  EXPECT_EQ(form.reDiagram->Lines()[8], "9tRNvLQmKLsNR0");
}

TEST_F(MainWindowTest, WithoutTheFontItOpensInTheTextOnlyState) {
  TfrmMain& form = CreateOn(Font::Missing, kBBQNNRKR);
  ExpectView(form, View::TextOnly);
  ASSERT_EQ(form.reDiagram->Lines().size(), 14u);
  EXPECT_EQ(form.reDiagram->Lines()[11], "  From a1 to h1: BBQNNRKR");
}

// One row of the window's state table, from a state reached after creation.
struct Transition {
  View from;
  enum Event { Next, Switch, Copy } event;
  View to;
};

std::string TransitionName(const testing::TestParamInfo<Transition>& info) {
  static const char* const events[] = {"Next", "Switch", "Copy"};
  return std::string(Name(info.param.from)) + events[info.param.event] + "Gives" +
         Name(info.param.to);
}

void PrintTo(const Transition& row, std::ostream* out) {
  *out << TransitionName({row, 0});
}

class MainWindowTransition : public MainWindowTest, public testing::WithParamInterface<Transition> {
 protected:
  // The window in the given state, showing BBQNNRKR.
  TfrmMain& In(View view) {
    TfrmMain& form = CreateOn(view == View::TextOnly ? Font::Missing : Font::Present, kBBQNNRKR);
    if (view == View::Text) form.btnSwitch->Click();
    ExpectView(form, view);
    return form;
  }
};

// "Next pos." draws a new position (exactly the five draws of one) and never changes
// the view; the switch button shows the same position in the other view, unless it is
// disabled; "Copy" changes nothing. A transition that keeps the position draws
// nothing: with an empty draw script any draw would raise and show an error box.
TEST_P(MainWindowTransition, LeadsToTheStateOfTheTable) {
  const Transition& row = GetParam();
  TfrmMain& form = In(row.from);
  const bool draws = row.event == Transition::Next;
  {
    ScriptedDraws script(draws ? kRNBQKBNR : std::vector<std::int32_t>{});
    switch (row.event) {
      case Transition::Next:
        form.btnNext->Click();
        break;
      case Transition::Switch:
        form.btnSwitch->Click();
        break;
      case Transition::Copy:
        form.btnCopy->Click();
        break;
    }
    EXPECT_EQ(script.Bounds(),
              draws ? (std::vector<std::int32_t>{4, 4, 6, 5, 4}) : std::vector<std::int32_t>{});
  }
  EXPECT_TRUE(ErrorBoxes().empty());
  EXPECT_EQ(Generate::CurrentArrangement(), draws ? "RNBQKBNR" : "BBQNNRKR");
  ExpectView(form, row.to);
}

INSTANTIATE_TEST_SUITE_P(
    StateTable, MainWindowTransition,
    testing::Values(Transition{View::Diagram, Transition::Next, View::Diagram},
                    Transition{View::Text, Transition::Next, View::Text},
                    Transition{View::TextOnly, Transition::Next, View::TextOnly},
                    Transition{View::Diagram, Transition::Switch, View::Text},
                    Transition{View::Text, Transition::Switch, View::Diagram},
                    Transition{View::TextOnly, Transition::Switch, View::TextOnly},
                    Transition{View::Diagram, Transition::Copy, View::Diagram},
                    Transition{View::Text, Transition::Copy, View::Text},
                    Transition{View::TextOnly, Transition::Copy, View::TextOnly}),
    TransitionName);

TEST_F(MainWindowTest, TwoSwitchesReturnToTheSameLines) {
  TfrmMain& form = Create(Font::Present);
  const LineList diagram = form.reDiagram->Lines();
  const auto position = Generate::CurrentArrangement();
  form.btnSwitch->Click();
  form.btnSwitch->Click();
  EXPECT_EQ(form.reDiagram->Lines(), diagram);
  EXPECT_EQ(Generate::CurrentArrangement(), position);
}

// The clipboard gets the shown lines, each followed by CR LF, the last one included:
// the ten font-encoded diagram lines, or the fourteen listing lines. Two copies in a
// row give the same text.
TEST_F(MainWindowTest, CopyPutsTheShownLinesEachEndedByCrLf) {
  TfrmMain& form = CreateOn(Font::Present, kRNBQKBNR);
  struct Case {
    View view;
    std::size_t lines;
  };
  for (const Case& c : {Case{View::Diagram, 10}, Case{View::Text, 14}}) {
    SCOPED_TRACE(Name(c.view));
    if (c.view == View::Text) form.btnSwitch->Click();
    const std::string expected = WithCrLfAfterEach(Rendered(Expected(c.view).render));
    for (int copy = 0; copy < 2; ++copy) {
      fake_kit::desktop().clipboard.reset();
      form.btnCopy->Click();
      ASSERT_TRUE(fake_kit::desktop().clipboard.has_value());
      const std::string& text = *fake_kit::desktop().clipboard;
      EXPECT_EQ(text, expected);
      std::size_t line_ends = 0;
      for (std::size_t at = text.find("\r\n"); at != std::string::npos;
           at = text.find("\r\n", at + 2))
        ++line_ends;
      EXPECT_EQ(line_ends, c.lines);
      EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    }
    ExpectView(form, c.view);
    EXPECT_EQ(Generate::CurrentArrangement(), "RNBQKBNR");
  }
}

// Another program holding the clipboard open: the copy's error is shown in an error
// box with a full stop added, and the window goes on unchanged; the clipboard keeps
// what it had. Once the clipboard is free again, "Copy" works.
TEST_F(MainWindowTest, CopyWithAHeldClipboardShowsTheErrorAndChangesNothing) {
  TfrmMain& form = CreateOn(Font::Present, kRNBQKBNR);
  fake_kit::desktop().clipboard = "earlier";
  fake_kit::desktop().clipboard_held = true;
  form.btnCopy->Click();
  EXPECT_EQ(ErrorBoxes(),
            (std::vector<fake_kit::ErrorBox>{{"Quorvale", "Cannot open clipboard."}}));
  EXPECT_EQ(fake_kit::desktop().clipboard, "earlier");
  EXPECT_EQ(Generate::CurrentArrangement(), "RNBQKBNR");
  ExpectView(form, View::Diagram);

  fake_kit::desktop().clipboard_held = false;
  form.btnCopy->Click();
  EXPECT_EQ(fake_kit::desktop().clipboard, WithCrLfAfterEach(Rendered(Generate::FillDiagram)));
  EXPECT_EQ(ErrorBoxes().size(), 1u);
}

// Any error escaping a handler is shown by the application object and the window
// goes on: here NewPosition's first draw raises, before anything changed.
TEST_F(MainWindowTest, AnErrorFromAHandlerIsShownAndTheWindowGoesOn) {
  TfrmMain& form = Create(Font::Missing);
  const LineList shown = form.reDiagram->Lines();
  {
    ScriptedDraws empty_script({});
    form.btnNext->Click();
  }
  EXPECT_EQ(ErrorBoxes(),
            (std::vector<fake_kit::ErrorBox>{{"Quorvale", "script ran out of draws."}}));
  EXPECT_EQ(form.reDiagram->Lines(), shown);
  EXPECT_TRUE(form.FTextShown);
  EXPECT_FALSE(form.btnSwitch->Enabled());
  form.btnNext->Click();
  ExpectView(form, View::TextOnly);
  EXPECT_EQ(ErrorBoxes().size(), 1u);
}

// The font test looks for a file at exactly the font path: a folder of that name, or
// the font under another file name, does not count; any file there does, whether or
// not it holds a font, and only that path is given to the kit to load.
TEST_F(MainWindowTest, OnlyAFileAtExactlyTheFontPathEnablesTheDiagram) {
  PlaceInFonts(FontPath().filename().string(), /*as_folder=*/true);
  PlaceInFonts("DiagramTTHabsburg.ttf");
  PlaceInFonts("dgha____.otf");
#ifndef _WIN32
  PlaceInFonts("DGHA____.TTF");  // another name where letter case counts
#endif
  TfrmMain& form = Create(Font::Missing);
  ExpectView(form, View::TextOnly);
  EXPECT_TRUE(fake_kit::desktop().loaded_fonts.empty());
}

TEST_F(MainWindowTest, AnyFileAtTheFontPathEnablesTheDiagramAndIsLoaded) {
  TfrmMain& form = Create(Font::Present);
  ExpectView(form, View::Diagram);
  EXPECT_EQ(fake_kit::desktop().loaded_fonts, std::vector<std::string>{FontPath().string()});
}

// The test runs once, at creation: a file that comes or goes later changes nothing.
TEST_F(MainWindowTest, TheFontTestRunsOnlyAtCreation) {
  TfrmMain& text_only = Create(Font::Missing);
  PlaceInFonts(FontPath().filename().string());
  text_only.btnNext->Click();
  text_only.btnSwitch->Click();
  ExpectView(text_only, View::TextOnly);
  application_.DestroyForms();

  TfrmMain& diagram = Create(Font::Present);
  fs::remove(FontPath());
  diagram.btnNext->Click();
  ExpectView(diagram, View::Diagram);
  diagram.btnSwitch->Click();
  diagram.btnSwitch->Click();
  ExpectView(diagram, View::Diagram);
  EXPECT_EQ(fake_kit::desktop().loaded_fonts.size(), 1u);
}

#ifndef _WIN32
// Without a data folder (no XDG_DATA_HOME, no HOME) there is no font path: text only.
TEST_F(MainWindowTest, AnUnknownDataFolderMeansTextOnly) {
  const std::string saved_home = std::getenv("HOME") ? std::getenv("HOME") : "";
  unsetenv("XDG_DATA_HOME");
  unsetenv("HOME");
  TfrmMain& form = Create(Font::Missing);
  ExpectView(form, View::TextOnly);
  setenv("HOME", saved_home.c_str(), 1);
  EXPECT_TRUE(fake_kit::desktop().loaded_fonts.empty());
}

// Linux paths are not bound by the Windows query's 256 characters: the font installed
// in a data folder with a longer name is found and loaded.
TEST_F(MainWindowTest, ADataFolderOfAnyLengthFindsTheFont) {
  fs::path folder = data_home_.path();
  while (folder.string().size() < 300) folder /= std::string(60, 'x');
  fs::create_directories(folder);
  setenv("XDG_DATA_HOME", folder.string().c_str(), 1);
  ASSERT_GT(FontPath().string().size(), 300u);
  TfrmMain& form = Create(Font::Present);
  ExpectView(form, View::Diagram);
  EXPECT_EQ(fake_kit::desktop().loaded_fonts, std::vector<std::string>{FontPath().string()});
}
#endif

std::uint32_t MillisecondsOfDay() {
  using namespace std::chrono;
  return static_cast<std::uint32_t>(
      duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count() % 86'400'000);
}

// The window re-seeds from the clock when it is created, so its first position does
// not follow from wherever a distribution test left the source.
TEST_F(MainWindowTest, TheFirstPositionComesFromASeedTakenAtCreation) {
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

// "Exit" and the close box both end the message loop; nothing the user does after
// that is handled. The window was shown, with its lines, when the loop started, and
// it is destroyed on the way out: FormDestroy runs once and frees the line list.
TEST_F(MainWindowTest, ExitAndTheCloseBoxEndTheLoopAndDestroyTheWindowOnce) {
  for (bool from_close_box : {false, true}) {
    SCOPED_TRACE(from_close_box ? "close box" : "Exit");
    TfrmMain& form = Create(Font::Missing);
    EXPECT_FALSE(form.native().shown);
    int destroyed = 0;
    form.OnDestroy = [&destroyed, &form, handler = form.OnDestroy](platform::Object& sender) {
      ++destroyed;
      EXPECT_NE(form.FLineList, nullptr);
      handler(sender);
      EXPECT_EQ(form.FLineList, nullptr);
    };
    bool later_handled = false;
    fake_kit::Post([&form] {
      EXPECT_TRUE(form.native().shown);
      EXPECT_EQ(form.native().focus, form.btnNext);
      EXPECT_EQ(form.reDiagram->Lines().size(), 14u);
    });
    fake_kit::Post([&form, from_close_box] {
      if (from_close_box)
        fake_kit::ClickCloseBox(form);
      else
        form.btnExit->Click();
      EXPECT_EQ(form.native().closed, 1);
    });
    fake_kit::Post([&later_handled] { later_handled = true; });
    application_.Run();  // returns once the loop ends
    Main::frmMain = nullptr;
    EXPECT_FALSE(fake_kit::LoopRanDry());
    EXPECT_FALSE(later_handled);
    EXPECT_EQ(destroyed, 1);
    application_.DestroyForms();
    EXPECT_EQ(destroyed, 1);
  }
  EXPECT_TRUE(ErrorBoxes().empty());
}

// The text box's context menu, opened as the backends open it: first OnContextPopup,
// then the user picks an item. The number's label is that of the position shown when
// the menu opens; both items put their text through the same clipboard operation as
// "Copy" and change nothing of the window or the position.
platform::MenuItem& OpenMenuAndFind(TfrmMain& form, const std::string& caption_start) {
  form.reDiagram->ContextPopup();
  for (const auto& item : form.reDiagram->MenuItems())
    if (item->Caption().rfind(caption_start, 0) == 0) return *item;
  ADD_FAILURE() << "no menu item " << caption_start;
  return *form.reDiagram->MenuItems().front();
}

TEST_F(MainWindowTest, ContextMenuItemsCopyTheShownPositionAndChangeNothing) {
  struct Case {
    const char* name;
    std::vector<std::int32_t> draws;
    View view;
    const char* number;
    const char* fen;
  };
  const Case cases[] = {
      {"ordinary chess, diagram", kRNBQKBNR, View::Diagram, "518",
       "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1"},
      {"number 0, text view", kBBQNNRKR, View::Text, "0",
       "bbqnnrkr/pppppppp/8/8/8/8/PPPPPPPP/BBQNNRKR w KQkq - 0 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fake_kit::ResetDesktop();
    TfrmMain& form = CreateOn(Font::Present, c.draws);
    if (c.view == View::Text) form.btnSwitch->Click();
    const LineList shown = form.reDiagram->Lines();

    platform::MenuItem& number = OpenMenuAndFind(form, "Copy position &number");
    EXPECT_EQ(number.Caption(), std::string("Copy position &number (") + c.number + ")");
    number.Click();
    EXPECT_EQ(fake_kit::desktop().clipboard, c.number);
    OpenMenuAndFind(form, "Copy &FEN").Click();
    EXPECT_EQ(fake_kit::desktop().clipboard, c.fen);

    ExpectView(form, c.view);
    EXPECT_EQ(form.reDiagram->Lines(), shown);
    application_.DestroyForms();
    Main::frmMain = nullptr;
  }
}

// "Next pos." changes what the label says the next time the menu opens.
TEST_F(MainWindowTest, ContextMenuLabelFollowsTheShownPosition) {
  TfrmMain& form = CreateOn(Font::Present, kRNBQKBNR);
  EXPECT_EQ(OpenMenuAndFind(form, "Copy position &number").Caption(),
            "Copy position &number (518)");
  {
    ScriptedDraws script(kBBQNNRKR);
    form.btnNext->Click();
  }
  EXPECT_EQ(OpenMenuAndFind(form, "Copy position &number").Caption(), "Copy position &number (0)");
  ExpectView(form, View::Diagram);
}

// A held clipboard: the items raise "Cannot open clipboard" as "Copy" does, the box
// shows it and the window goes on; the clipboard keeps what it had.
TEST_F(MainWindowTest, ContextMenuWithAHeldClipboardShowsTheErrorAndChangesNothing) {
  TfrmMain& form = CreateOn(Font::Present, kRNBQKBNR);
  fake_kit::desktop().clipboard = "earlier";
  fake_kit::desktop().clipboard_held = true;
  OpenMenuAndFind(form, "Copy &board picture").Click();
  OpenMenuAndFind(form, "Copy &FEN").Click();
  OpenMenuAndFind(form, "Copy P&GN").Click();
  OpenMenuAndFind(form, "Copy position &number").Click();
  EXPECT_EQ(ErrorBoxes(), std::vector<fake_kit::ErrorBox>(
                              4, fake_kit::ErrorBox{"Quorvale", "Cannot open clipboard."}));
  EXPECT_EQ(fake_kit::desktop().clipboard, "earlier");
  EXPECT_FALSE(fake_kit::desktop().clipboard_picture);
  EXPECT_EQ(Generate::CurrentArrangement(), "RNBQKBNR");
  ExpectView(form, View::Diagram);
}

// "Copy board picture": the board of the shown position, 45 pixels a square at 96
// pixels per inch and grown as the window is (a half pixel rounded up: 68 at 144),
// with the window's resolution. It takes the place of the clipboard's text and changes
// nothing of the window; nothing of it is drawn before it is chosen.
TEST_F(MainWindowTest, CopyBoardPicturePutsTheShownBoardAtTheWindowsResolution) {
  struct Case {
    const char* name;
    std::vector<std::int32_t> draws;
    View view;
    const char* arrangement;
    int pixels_per_inch, square;
  };
  const Case cases[] = {
      {"ordinary chess, diagram, 96 dpi", kRNBQKBNR, View::Diagram, "RNBQKBNR", 96, 45},
      {"number 0, text view, 144 dpi", kBBQNNRKR, View::Text, "BBQNNRKR", 144, 68},
      {"number 959, 120 dpi", {3, 3, 5, 4, 3}, View::Diagram, "RKRNNQBB", 120, 56},
      {"ordinary chess, 192 dpi", kRNBQKBNR, View::Text, "RNBQKBNR", 192, 90},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fake_kit::ResetDesktop();
    fake_kit::desktop().pixels_per_inch = c.pixels_per_inch;
    TfrmMain& form = CreateOn(Font::Present, c.draws);
    EXPECT_FALSE(fake_kit::desktop().clipboard_picture);
    if (c.view == View::Text) form.btnSwitch->Click();
    const LineList shown = form.reDiagram->Lines();
    fake_kit::desktop().clipboard = "earlier";

    OpenMenuAndFind(form, "Copy &board picture").Click();
    const pixels::Picture expected = board::DrawBoard(Legal(c.arrangement), c.square);
    ASSERT_TRUE(fake_kit::desktop().clipboard_picture);
    const fake_kit::ClipboardPicture& picture = *fake_kit::desktop().clipboard_picture;
    EXPECT_EQ(picture.width, expected.width);
    EXPECT_EQ(picture.height, expected.height);
    EXPECT_EQ(picture.dots_per_inch, c.pixels_per_inch);
    EXPECT_TRUE(picture.rgb == expected.rgb) << "not the board of " << c.arrangement;
    EXPECT_FALSE(fake_kit::desktop().clipboard);

    ExpectView(form, c.view);
    EXPECT_EQ(form.reDiagram->Lines(), shown);
    EXPECT_EQ(Generate::CurrentArrangement(), c.arrangement);
    EXPECT_TRUE(ErrorBoxes().empty());
    // Text copied afterwards replaces the picture: one clipboard.
    form.btnCopy->Click();
    EXPECT_FALSE(fake_kit::desktop().clipboard_picture);
    application_.DestroyForms();
    Main::frmMain = nullptr;
  }
}

// The program's items follow the platform's in this order, each with its access key,
// a separator before the two that do more than copy; the board window's item beside the
// board picture's.
TEST_F(MainWindowTest, ContextMenuHasTheSevenItemsInOrderWithTheirAccessKeys) {
  TfrmMain& form = CreateOn(Font::Present, kRNBQKBNR);
  form.reDiagram->ContextPopup();
  std::vector<std::string> captions;
  for (const auto& item : form.reDiagram->MenuItems()) captions.push_back(item->Caption());
  EXPECT_EQ(captions,
            (std::vector<std::string>{"Copy &board picture", "S&how board", "Copy &FEN",
                                      "Copy P&GN", "Copy position &number (518)", "-",
                                      "G&o to position number...", "Open on &lichess.org"}));
  EXPECT_TRUE(form.reDiagram->MenuItems()[5]->IsSeparator());
}

// "Copy PGN": one game from the shown start position, written out here tag by tag,
// every line ended by CR LF, and nothing of the window changed.
TEST_F(MainWindowTest, CopyPgnPutsTheGameOfTheShownPositionWithCrLfAfterEveryLine) {
  TfrmMain& form = CreateOn(Font::Present, {3, 3, 5, 4, 3});  // RKRNNQBB, number 959
  form.btnSwitch->Click();
  const LineList shown = form.reDiagram->Lines();
  OpenMenuAndFind(form, "Copy P&GN").Click();
  EXPECT_EQ(fake_kit::desktop().clipboard,
            "[Event \"?\"]\r\n[Site \"?\"]\r\n[Date \"????.??.??\"]\r\n[Round \"?\"]\r\n"
            "[White \"?\"]\r\n[Black \"?\"]\r\n[Result \"*\"]\r\n[Variant \"Chess960\"]\r\n"
            "[SetUp \"1\"]\r\n"
            "[FEN \"rkrnnqbb/pppppppp/8/8/8/8/PPPPPPPP/RKRNNQBB w KQkq - 0 1\"]\r\n\r\n*\r\n");
  // The same game as the console program's, built by the same function.
  EXPECT_EQ(fake_kit::desktop().clipboard,
            WithCrLfAfterEach(Generate::StartPgn(Legal("RKRNNQBB"), {"?", "?"})));
  ExpectView(form, View::Text);
  EXPECT_EQ(form.reDiagram->Lines(), shown);
  EXPECT_TRUE(ErrorBoxes().empty());
}

// "Open on lichess.org": the analysis board's address with the FEN, its blanks written
// as underscores; without a browser the address goes on the clipboard, the box says so
// and nothing else changes.
TEST_F(MainWindowTest, OpenOnLichessHandsTheAnalysisAddressToTheBrowser) {
  TfrmMain& form = CreateOn(Font::Present, kRNBQKBNR);
  const LineList shown = form.reDiagram->Lines();
  fake_kit::desktop().clipboard = "earlier";
  OpenMenuAndFind(form, "Open on &lichess.org").Click();
  EXPECT_EQ(fake_kit::desktop().browsed,
            std::vector<std::string>{"https://lichess.org/analysis/chess960/"
                                     "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR_w_KQkq_-_0_1"});
  EXPECT_TRUE(ErrorBoxes().empty());

  const std::string address =
      "https://lichess.org/analysis/chess960/"
      "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR_w_KQkq_-_0_1";
  fake_kit::desktop().no_browser = true;
  OpenMenuAndFind(form, "Open on &lichess.org").Click();
  EXPECT_EQ(ErrorBoxes(), (std::vector<fake_kit::ErrorBox>{
                              {"Quorvale", "Cannot open the web browser.\r\n" + address +
                                               "\r\nThe address is on the clipboard: paste "
                                               "it into a web browser."}}));
  EXPECT_EQ(fake_kit::desktop().browsed.size(), 1u);
  EXPECT_EQ(fake_kit::desktop().clipboard, address);
  EXPECT_EQ(Generate::CurrentArrangement(), "RNBQKBNR");
  ExpectView(form, View::Diagram);
  EXPECT_EQ(form.reDiagram->Lines(), shown);
}

// Neither a browser nor the clipboard: the box says only what failed, as before there
// was an address to give, and the clipboard keeps what it had.
TEST_F(MainWindowTest, OpenOnLichessWithNoBrowserAndAHeldClipboardSaysOnlyTheFirstLine) {
  TfrmMain& form = CreateOn(Font::Present, kRNBQKBNR);
  const LineList shown = form.reDiagram->Lines();
  fake_kit::desktop().clipboard = "earlier";
  fake_kit::desktop().clipboard_held = true;
  fake_kit::desktop().no_browser = true;
  OpenMenuAndFind(form, "Open on &lichess.org").Click();
  EXPECT_EQ(ErrorBoxes(),
            (std::vector<fake_kit::ErrorBox>{{"Quorvale", "Cannot open the web browser."}}));
  EXPECT_EQ(fake_kit::desktop().clipboard, "earlier");
  ExpectView(form, View::Diagram);
  EXPECT_EQ(form.reDiagram->Lines(), shown);
}

// A handler that started and then ends with an error (xdg-open with no method for the
// address) is as no browser: the same box and the address on the clipboard, when the
// loop reports its end, for the position shown when it was chosen; and with the
// clipboard held, the first line alone.
TEST_F(MainWindowTest, OpenOnLichessWhoseHandlerFailsLaterShowsTheBoxAndFillsTheClipboard) {
  const std::string address =
      "https://lichess.org/analysis/chess960/"
      "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR_w_KQkq_-_0_1";
  for (bool held : {false, true}) {
    SCOPED_TRACE(held ? "clipboard held" : "clipboard free");
    fake_kit::ResetDesktop();
    TfrmMain& form = CreateOn(Font::Present, kRNBQKBNR);
    const LineList shown = form.reDiagram->Lines();
    fake_kit::desktop().clipboard = "earlier";
    OpenMenuAndFind(form, "Open on &lichess.org").Click();
    EXPECT_TRUE(ErrorBoxes().empty());
    EXPECT_EQ(fake_kit::desktop().clipboard, "earlier");
    {
      ScriptedDraws script(kBBQNNRKR);
      form.btnNext->Click();  // the user goes on while the handler runs
    }
    fake_kit::desktop().clipboard_held = held;
    fake_kit::BrowserFails();
    const std::string text = held ? "Cannot open the web browser."
                                  : "Cannot open the web browser.\r\n" + address +
                                        "\r\nThe address is on the clipboard: paste it "
                                        "into a web browser.";
    EXPECT_EQ(ErrorBoxes(), (std::vector<fake_kit::ErrorBox>{{"Quorvale", text}}));
    EXPECT_EQ(fake_kit::desktop().clipboard, held ? "earlier" : address);
    EXPECT_EQ(Generate::CurrentArrangement(), "BBQNNRKR");
    application_.DestroyForms();
    Main::frmMain = nullptr;
  }
}

// "Go to position number...": the dialog, and what each entry does. OK with a number
// from 0 to 959 sets that position in the view shown, exactly as "Next pos." shows a
// new one; any other entry keeps the dialog open with the message and changes nothing;
// Cancel changes nothing.
class GoToNumber : public MainWindowTest {
 protected:
  // Opens the dialog from the menu; `user` acts in it.
  void GoTo(TfrmMain& form, std::function<void(fake_kit::EntryDialog&)> user) {
    fake_kit::desktop().dialog_user = std::move(user);
    OpenMenuAndFind(form, "G&o to position number...").Click();
    fake_kit::desktop().dialog_user = nullptr;
  }
};

TEST_F(GoToNumber, TheDialogAsksForTheNumberWithTheCurrentOneSelected) {
  TfrmMain& form = CreateOn(Font::Present, kRNBQKBNR);
  GoTo(form, [](fake_kit::EntryDialog&) {});
  ASSERT_EQ(fake_kit::desktop().dialogs.size(), 1u);
  const fake_kit::EntryDialog& dialog = fake_kit::desktop().dialogs[0];
  EXPECT_EQ(dialog.owner, &form);
  EXPECT_EQ(dialog.style.caption, "Go to position");
  EXPECT_EQ(dialog.style.prompt, "Position number (0 to 959):");
  EXPECT_EQ(dialog.text, "518");
  EXPECT_TRUE(dialog.selected);
  EXPECT_EQ(dialog.message, "");
  EXPECT_FALSE(dialog.accepted);
}

TEST_F(GoToNumber, AWholeNumberFrom0To959SetsThatPositionInTheViewShown) {
  struct Case {
    const char* entry;
    View view;
    const char* arrangement;
  };
  const Case cases[] = {
      {"0", View::Diagram, "BBQNNRKR"},        {"518", View::Text, "RNBQKBNR"},
      {"959", View::Diagram, "RKRNNQBB"},      {"959", View::Text, "RKRNNQBB"},
      {" \t 0534\t ", View::Text, "RNBKQBNR"}, {"00000000000000000007", View::Diagram, ""},
      {"000", View::Text, "BBQNNRKR"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("entry \"") + c.entry + "\"");
    fake_kit::ResetDesktop();
    TfrmMain& form = CreateOn(Font::Present, {2, 1, 4, 2, 1});  // any other position
    if (c.view == View::Text) form.btnSwitch->Click();
    const std::uint32_t source = Generate::RandomState();
    GoTo(form, [&c](fake_kit::EntryDialog& dialog) {
      dialog.Type(c.entry);
      EXPECT_TRUE(dialog.PressOk());
    });
    const Generate::Arrangement wanted =
        *c.arrangement != '\0' ? Legal(c.arrangement) : Generate::ArrangementOfNumber(7).value();
    EXPECT_EQ(Generate::CurrentArrangement(), wanted);
    ExpectView(form, c.view);  // the view kept, its lines those of the new position
    EXPECT_EQ(Generate::RandomState(), source);  // no draw
    ASSERT_EQ(fake_kit::desktop().dialogs.size(), 1u);
    EXPECT_TRUE(fake_kit::desktop().dialogs[0].accepted);
    EXPECT_EQ(fake_kit::desktop().dialogs[0].message, "");
    EXPECT_TRUE(ErrorBoxes().empty());
    application_.DestroyForms();
    Main::frmMain = nullptr;
  }
}

TEST_F(GoToNumber, AnyOtherEntryKeepsTheDialogOpenWithTheMessageAndChangesNothing) {
  TfrmMain& form = CreateOn(Font::Present, kRNBQKBNR);
  form.btnSwitch->Click();
  fake_kit::desktop().clipboard = "earlier";
  const LineList shown = form.reDiagram->Lines();
  const std::uint32_t source = Generate::RandomState();
  const char* const entries[] = {
      "",      " ",     "\t",       "abc",   "5x",   "x5",   "960", "1000",
      "-1",    "+5",    "3.5",      "5 1 8", "5,18", "0x1f", "1e2", "12345678901234567890",
      "\n518", "518\r", "\xd9\xa3", "\xb2",
  };
  for (const char* entry : entries) {
    SCOPED_TRACE(std::string("entry \"") + entry + "\"");
    GoTo(form, [entry](fake_kit::EntryDialog& dialog) {
      dialog.Type(entry);
      EXPECT_FALSE(dialog.PressOk());
      EXPECT_TRUE(dialog.open);
      EXPECT_EQ(dialog.message, "Enter a whole number from 0 to 959.");
      dialog.Cancel();
    });
    EXPECT_EQ(Generate::CurrentArrangement(), "RNBQKBNR");
    EXPECT_EQ(Generate::RandomState(), source);
    ExpectView(form, View::Text);
    EXPECT_EQ(form.reDiagram->Lines(), shown);
  }
  EXPECT_EQ(fake_kit::desktop().clipboard, "earlier");
  EXPECT_TRUE(ErrorBoxes().empty());

  // A wrong entry, then a right one in the same dialog.
  GoTo(form, [](fake_kit::EntryDialog& dialog) {
    dialog.Type("960");
    EXPECT_FALSE(dialog.PressOk());
    dialog.selected = true;  // the dialog selects the entry again after a message
    dialog.Type("959");
    EXPECT_TRUE(dialog.PressOk());
  });
  EXPECT_EQ(Generate::CurrentArrangement(), "RKRNNQBB");
  ExpectView(form, View::Text);
}

TEST_F(GoToNumber, CancelChangesNothingWhateverWasTyped) {
  TfrmMain& form = CreateOn(Font::Present, kRNBQKBNR);
  const LineList shown = form.reDiagram->Lines();
  for (const char* typed : {"", "0", "959", "x"}) {
    GoTo(form, [typed](fake_kit::EntryDialog& dialog) {
      if (*typed != '\0') dialog.Type(typed);
      dialog.Cancel();
    });
    EXPECT_EQ(Generate::CurrentArrangement(), "RNBQKBNR") << typed;
    ExpectView(form, View::Diagram);
    EXPECT_EQ(form.reDiagram->Lines(), shown);
  }
  EXPECT_FALSE(fake_kit::desktop().dialogs.back().accepted);
}

// A jump makes no draw: "Next pos." afterwards draws what it would have drawn from the
// source as it stood, and the number's label follows the jump.
TEST_F(GoToNumber, NextPosAfterAJumpDrawsFromTheSourceWhereItWas) {
  TfrmMain& form = CreateOn(Font::Present, kRNBQKBNR);
  Generate::SetRandomState(20261222);
  GoTo(form, [](fake_kit::EntryDialog& dialog) {
    dialog.Type("0");
    dialog.PressOk();
  });
  EXPECT_EQ(OpenMenuAndFind(form, "Copy position &number").Caption(), "Copy position &number (0)");
  form.btnNext->Click();
  const auto after_jump = Generate::CurrentArrangement();
  const std::uint32_t state_after_jump = Generate::RandomState();

  Generate::SetRandomState(20261222);
  Generate::NewPosition();
  EXPECT_EQ(after_jump, Generate::CurrentArrangement());
  EXPECT_EQ(state_after_jump, Generate::RandomState());
}

// "Show board": a second window of the shown position's board, drawn for the window's
// own size at the window's resolution, with the position in its title and in words for
// a screen reader; made only when first chosen, and brought back by a second choice.
// It follows "Next pos." and "Go to", F11 and Escape switch full screen and close it,
// and closing the main window ends the program with it open.
class BoardWindow : public GoToNumber {
 protected:
  // The picture the window shows must be the board drawn for its size, not scaled.
  static void ExpectBoardFor(const platform::PictureWindow& window, const char* arrangement) {
    const platform::PictureWindow::Native& native = window.native();
    const pixels::Picture expected = board::DrawBoard(
        Legal(arrangement), board::SquareToFit(native.drawn_width, native.drawn_height));
    EXPECT_EQ(native.picture.width, expected.width);
    EXPECT_EQ(native.picture.height, expected.height);
    EXPECT_TRUE(native.picture.rgb == expected.rgb) << "not the board of " << arrangement;
    EXPECT_LE(native.picture.width, native.drawn_width);
    EXPECT_LE(native.picture.height, native.drawn_height);
  }
  static std::string Title(const char* number, const char* arrangement) {
    return std::string(number) + "  " + arrangement + " \xE2\x80\x93 Quorvale";
  }
};

TEST_F(BoardWindow, ShowsTheShownPositionDrawnForItsSizeAndOnlyOnce) {
  for (int pixels_per_inch : {96, 144}) {
    SCOPED_TRACE(pixels_per_inch);
    fake_kit::ResetDesktop();
    fake_kit::desktop().pixels_per_inch = pixels_per_inch;
    TfrmMain& form = CreateOn(Font::Missing, kRNBQKBNR);
    EXPECT_EQ(form.FBoardWindow, nullptr);  // nothing of it at the start
    EXPECT_EQ(form.reDiagram->native().style.accessible_name, "Position");
    const LineList shown = form.reDiagram->Lines();

    OpenMenuAndFind(form, "S&how board").Click();
    ASSERT_NE(form.FBoardWindow, nullptr);
    platform::PictureWindow& window = *form.FBoardWindow;
    EXPECT_TRUE(window.Visible());
    EXPECT_EQ(window.Title(), Title("518", "RNBQKBNR"));
    EXPECT_EQ(window.Description(),
              "White: rook a1, knight b1, bishop c1, queen d1, king e1, bishop f1, knight g1, "
              "rook h1, pawns on rank 2. Black: the same on ranks 8 and 7.");
    EXPECT_EQ(window.native().owner, &form);
    EXPECT_EQ(window.native().draws, 1);
    EXPECT_EQ(window.native().picture.dots_per_inch, pixels_per_inch);
    ExpectBoardFor(window, "RNBQKBNR");
    // Larger than the copied picture's 45 a square, and as much of the window as fits.
    EXPECT_GT(board::SquareToFit(window.native().drawn_width, window.native().drawn_height),
              board::SquareAt(pixels_per_inch));

    // Again: the same window to the front, not a second one, and nothing redrawn.
    OpenMenuAndFind(form, "S&how board").Click();
    EXPECT_EQ(form.FBoardWindow.get(), &window);
    EXPECT_EQ(window.native().shown, 2);
    EXPECT_EQ(window.native().draws, 1);

    ExpectView(form, View::TextOnly);
    EXPECT_EQ(form.reDiagram->Lines(), shown);
    EXPECT_FALSE(fake_kit::desktop().clipboard);
    EXPECT_TRUE(ErrorBoxes().empty());
    application_.DestroyForms();
    Main::frmMain = nullptr;
  }
}

TEST_F(BoardWindow, FollowsNextPosAndGoToAtOnce) {
  TfrmMain& form = CreateOn(Font::Present, kRNBQKBNR);
  OpenMenuAndFind(form, "S&how board").Click();
  platform::PictureWindow& window = *form.FBoardWindow;
  {
    ScriptedDraws script(kBBQNNRKR);
    form.btnNext->Click();
  }
  EXPECT_EQ(window.Title(), Title("0", "BBQNNRKR"));
  EXPECT_EQ(window.Description(),
            "White: bishop a1, bishop b1, queen c1, knight d1, knight e1, rook f1, king g1, "
            "rook h1, pawns on rank 2. Black: the same on ranks 8 and 7.");
  ExpectBoardFor(window, "BBQNNRKR");

  GoTo(form, [](fake_kit::EntryDialog& dialog) {
    dialog.Type("959");
    EXPECT_TRUE(dialog.PressOk());
  });
  EXPECT_EQ(window.Title(), Title("959", "RKRNNQBB"));
  ExpectBoardFor(window, "RKRNNQBB");
  EXPECT_EQ(window.native().draws, 3);

  // A closed window still follows, so that it shows the current position when back.
  window.Close();
  form.btnNext->Click();
  const std::string letters(Generate::CurrentArrangement()->Letters());
  OpenMenuAndFind(form, "S&how board").Click();
  EXPECT_TRUE(window.Visible());
  ExpectBoardFor(window, letters.c_str());
  const std::string number = std::to_string(Generate::CurrentArrangement()->Number());
  EXPECT_EQ(window.Title(), Title(number.c_str(), letters.c_str()));
  EXPECT_TRUE(ErrorBoxes().empty());
}

TEST_F(BoardWindow, IsDrawnAgainAtEachSizeItIsGivenDownToItsMinimum) {
  TfrmMain& form = CreateOn(Font::Present, kRNBQKBNR);
  OpenMenuAndFind(form, "S&how board").Click();
  platform::PictureWindow& window = *form.FBoardWindow;
  struct Case {
    int width, height, drawn_width, drawn_height;
  };
  const Case cases[] = {
      {1000, 400, 1000, 400},  // the height decides
      {300, 900, 300, 900},    // the width decides
      {50, 30, 200, 216},      // no smaller than the minimum
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    fake_kit::Resize(window, c.width, c.height);
    EXPECT_EQ(window.native().drawn_width, c.drawn_width);
    EXPECT_EQ(window.native().drawn_height, c.drawn_height);
    ExpectBoardFor(window, "RNBQKBNR");
  }
}

TEST_F(BoardWindow, F11FillsTheScreenAndEscapeLeavesItThenCloses) {
  TfrmMain& form = CreateOn(Font::Present, kRNBQKBNR);
  OpenMenuAndFind(form, "S&how board").Click();
  platform::PictureWindow& window = *form.FBoardWindow;
  window.KeyPressed(platform::PictureWindowKey::F11);
  EXPECT_TRUE(window.FullScreen());
  EXPECT_EQ(window.native().drawn_width, 1920);
  EXPECT_EQ(window.native().drawn_height, 1080);
  ExpectBoardFor(window, "RNBQKBNR");
  // As high as the screen allows, to within one step of the square (9.6 pixels).
  EXPECT_GT(window.native().picture.height, 1080 - 10);

  window.KeyPressed(platform::PictureWindowKey::Escape);
  EXPECT_FALSE(window.FullScreen());
  EXPECT_TRUE(window.Visible());
  window.KeyPressed(platform::PictureWindowKey::F11);
  window.KeyPressed(platform::PictureWindowKey::F11);
  EXPECT_FALSE(window.FullScreen());
  EXPECT_TRUE(window.Visible());
  window.KeyPressed(platform::PictureWindowKey::Escape);
  EXPECT_FALSE(window.Visible());
  EXPECT_EQ(form.native().closed, 0);  // the main window as it was
  EXPECT_EQ(Generate::CurrentArrangement(), "RNBQKBNR");
  EXPECT_TRUE(ErrorBoxes().empty());
}

TEST_F(BoardWindow, ClosingTheMainWindowEndsTheProgramWithTheBoardWindowOpen) {
  TfrmMain& form = Create(Font::Missing);
  fake_kit::Post([&form] { OpenMenuAndFind(form, "S&how board").Click(); });
  fake_kit::Post([&form] {
    ASSERT_NE(form.FBoardWindow, nullptr);
    EXPECT_TRUE(form.FBoardWindow->Visible());
    fake_kit::ClickCloseBox(form);
  });
  bool later_handled = false;
  fake_kit::Post([&later_handled] { later_handled = true; });
  application_.Run();
  Main::frmMain = nullptr;
  EXPECT_FALSE(fake_kit::LoopRanDry());
  EXPECT_FALSE(later_handled);
  EXPECT_TRUE(ErrorBoxes().empty());
}

}  // namespace
