// The text box's context menu on Qt: the real QMenu the box opens, read while it is
// shown and driven with keys, as the user meets it.
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QTimer>
#include <vector>

#include "../support/arrangements.h"
#include "../support/scripted_draws.h"
#include "board/board_image.h"
#include "window_fixture.h"

namespace {

using Main::TfrmMain;

// A menu's entries as shown: "-" for a separator, "(off) " before a disabled item.
std::vector<std::string> Entries(const QMenu& menu) {
  std::vector<std::string> entries;
  for (const QAction* action : menu.actions()) {
    if (action->isSeparator())
      entries.push_back("-");
    else
      entries.push_back((action->isEnabled() ? "" : "(off) ") + action->text().toStdString());
  }
  return entries;
}

// The keys from a focused button: Qt hands the key, and the menu key's context menu
// event, to the focused widget first.
enum class Opened { ByMouse, ByMenuKey, ByShiftF10, ByMenuKeyOnAButton, ByShiftF10OnAButton };

// Opens the box's context menu as a right click in it or the menu key does, reads it
// once it shows, then presses `keys` on it (Escape when none chose an item).
std::vector<std::string> UseContextMenu(platform::Memo& memo, Opened how,
                                        std::vector<Qt::Key> keys) {
  QPlainTextEdit* box = memo.native().widget;
  std::vector<std::string> seen;
  QTimer poll;
  poll.setInterval(5);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr || !menu->isVisible()) return;
    poll.stop();
    seen = Entries(*menu);
    if (keys.empty()) keys.push_back(Qt::Key_Escape);
    for (Qt::Key key : keys) {
      // A letter carries its text, which the menu matches against the access keys.
      const QString text =
          key >= Qt::Key_A && key <= Qt::Key_Z ? QString(QChar(key - Qt::Key_A + 'a')) : QString();
      QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
      QApplication::sendEvent(menu, &press);
    }
  });
  poll.start();
  // A menu the poll missed, or that the keys did not close, would keep its loop running
  // for ever: it fails the test and is closed instead.
  const LoopDeadline deadline("the context menu", [] {
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
  });
  QWidget* button = Main::frmMain->btnCopy->native().widget;
  const bool on_button = how == Opened::ByMenuKeyOnAButton || how == Opened::ByShiftF10OnAButton;
  if (how == Opened::ByShiftF10 || how == Opened::ByShiftF10OnAButton) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_F10, Qt::ShiftModifier);
    QApplication::sendEvent(on_button ? button : box, &press);
    return seen;
  }
  // Qt turns a right click into this event for the box's viewport, and the menu key
  // into one for the focused widget.
  const QPoint at(40, 40);
  QWidget* target = how == Opened::ByMouse ? box->viewport()
                    : on_button            ? button
                                           : static_cast<QWidget*>(box);
  QContextMenuEvent event(
      how == Opened::ByMouse ? QContextMenuEvent::Mouse : QContextMenuEvent::Keyboard, at,
      target->mapToGlobal(at));
  QApplication::sendEvent(target, &event);
  return seen;
}

std::vector<std::string> ExpectedEntries(QPlainTextEdit* box, const std::string& number) {
  const std::unique_ptr<QMenu> own(box->createStandardContextMenu());
  std::vector<std::string> entries = Entries(*own);
  entries.insert(entries.end(), {"-", "Copy &board picture", "S&how board", "Copy &FEN",
                                 "Copy P&GN", "Copy position &number (" + number + ")", "-",
                                 "G&o to position number...", "Open on &lichess.org"});
  return entries;
}

std::string Clipboard() {
  return QGuiApplication::clipboard()->text().toStdString();
}

struct Shown {
  LineList lines, line_list;
  bool text_shown;
  platform::FontSpec font;
  std::string back_rank;
  bool operator==(const Shown&) const = default;
};

Shown Now(const TfrmMain& form) {
  std::string back_rank;
  for (int f = 1; f <= 8; ++f) back_rank += static_cast<char>('0' + Generate::BackRank[f]);
  return {form.reDiagram->Lines(), *form.FLineList, form.FTextShown, form.reDiagram->Font(),
          back_rank};
}

TEST_F(WindowTest, ContextMenuKeepsTheEditorsItemsAndAddsTheSixAfterASeparator) {
  TfrmMain& form = Create(Font::Present);
  QPlainTextEdit* box = form.reDiagram->native().widget;
  {
    ScriptedDraws script({1, 2, 2, 1, 2});  // RNBQKBNR
    form.btnNext->Click();
  }
  for (Opened how : {Opened::ByMouse, Opened::ByMenuKey, Opened::ByShiftF10,
                     Opened::ByMenuKeyOnAButton, Opened::ByShiftF10OnAButton})
    EXPECT_EQ(UseContextMenu(*form.reDiagram, how, {}), ExpectedEntries(box, "518"));
  // Nothing is selected yet, so the editor's Copy is off.
  EXPECT_EQ(ExpectedEntries(box, "518").front().rfind("(off) &Copy", 0), 0u);

  // The label follows the position shown when the menu opens, in either view.
  form.btnSwitch->Click();
  {
    ScriptedDraws script({0, 0, 0, 0, 0});  // BBQNNRKR
    form.btnNext->Click();
  }
  EXPECT_EQ(UseContextMenu(*form.reDiagram, Opened::ByMouse, {}), ExpectedEntries(box, "0"));
  {
    ScriptedDraws script({3, 3, 5, 4, 3});  // RKRNNQBB
    form.btnNext->Click();
  }
  EXPECT_EQ(UseContextMenu(*form.reDiagram, Opened::ByShiftF10, {}), ExpectedEntries(box, "959"));
}

struct ItemCase {
  const char* name;
  std::vector<Qt::Key> keys;  // from the opened menu: Up lands on the last item
  std::vector<std::int32_t> draws;
  const char* copied;
};

class ContextMenuItem : public WindowTest, public testing::WithParamInterface<ItemCase> {};

TEST_P(ContextMenuItem, PutsItsTextOnTheClipboardAndChangesNothing) {
  TfrmMain& form = Create(Font::Present);
  {
    ScriptedDraws script(GetParam().draws);
    form.btnNext->Click();
  }
  for (int view = 0; view < 2; ++view) {
    if (view == 1) form.btnSwitch->Click();  // the text view
    const Shown before = Now(form);
    for (Opened how : {Opened::ByMouse, Opened::ByMenuKey, Opened::ByShiftF10,
                       Opened::ByMenuKeyOnAButton, Opened::ByShiftF10OnAButton}) {
      QGuiApplication::clipboard()->setText("earlier");
      UseContextMenu(*form.reDiagram, how, GetParam().keys);
      EXPECT_EQ(Clipboard(), GetParam().copied);
      EXPECT_EQ(Now(form), before);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Items, ContextMenuItem,
    testing::Values(
        ItemCase{"NumberOrdinary",
                 {Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Return},
                 {1, 2, 2, 1, 2},
                 "518"},
        ItemCase{"NumberFirstByItsAccessKey", {Qt::Key_N}, {0, 0, 0, 0, 0}, "0"},
        ItemCase{"FenOrdinary",
                 {Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Return},
                 {1, 2, 2, 3, 1},
                 "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1"},
        ItemCase{"FenLastByItsAccessKey",
                 {Qt::Key_F},
                 {3, 3, 5, 4, 3},
                 "rkrnnqbb/pppppppp/8/8/8/8/PPPPPPPP/RKRNNQBB w KQkq - 0 1"},
        ItemCase{
            "PgnByItsAccessKey",
            {Qt::Key_G},
            {1, 2, 2, 3, 1},
            "[Event \"?\"]\r\n[Site \"?\"]\r\n[Date \"????.??.??\"]\r\n[Round \"?\"]\r\n"
            "[White \"?\"]\r\n[Black \"?\"]\r\n[Result \"*\"]\r\n"
            "[Variant \"Chess960\"]\r\n[SetUp \"1\"]\r\n"
            "[FEN \"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1\"]\r\n\r\n*\r\n"}),
    [](const testing::TestParamInfo<ItemCase>& instance) { return instance.param.name; });

TEST_F(WindowTest, TheEditorsOwnItemsStillWork) {
  TfrmMain& form = Create(Font::Missing);
  const Shown before = Now(form);
  // Select All is the item before the first separator; Copy then takes the whole box.
  UseContextMenu(*form.reDiagram, Opened::ByMouse,
                 {Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up,
                  Qt::Key_Up, Qt::Key_Up, Qt::Key_Return});
  QGuiApplication::clipboard()->setText("earlier");
  UseContextMenu(*form.reDiagram, Opened::ByMouse, {Qt::Key_Down, Qt::Key_Return});
  std::string joined;
  for (std::size_t i = 0; i < before.lines.size(); ++i)
    joined += (i == 0 ? "" : "\n") + before.lines[i];
  EXPECT_EQ(Clipboard(), joined);
  EXPECT_EQ(Now(form).lines, before.lines);
}

// "Copy board picture", chosen by its access key from each way of opening the menu:
// the clipboard then holds image/png alone, which Qt's own reader decodes to the board
// of the shown position as drawn for the window's resolution (96 on this platform),
// with that resolution; the window shows what it showed.
TEST_F(WindowTest, CopyBoardPicturePutsThePngOfTheShownBoard) {
  TfrmMain& form = Create(Font::Present);
  {
    ScriptedDraws script({3, 3, 5, 4, 3});  // RKRNNQBB
    form.btnNext->Click();
  }
  ASSERT_EQ(form.PixelsPerInch(), 96);
  const pixels::Picture expected = board::DrawBoard(Legal("RKRNNQBB"), 45);
  const Shown before = Now(form);
  for (Opened how : {Opened::ByMouse, Opened::ByMenuKey, Opened::ByShiftF10OnAButton}) {
    QGuiApplication::clipboard()->setText("earlier");
    UseContextMenu(*form.reDiagram, how, {Qt::Key_B});
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->formats(), QStringList{"image/png"});
    const QImage image =
        QImage::fromData(data->data("image/png"), "PNG").convertToFormat(QImage::Format_RGB888);
    ASSERT_EQ(image.width(), expected.width);
    ASSERT_EQ(image.height(), expected.height);
    EXPECT_EQ(image.dotsPerMeterX(), 3780);
    EXPECT_EQ(image.dotsPerMeterY(), 3780);
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < image.height(); ++y)
      pixels.insert(pixels.end(), image.constScanLine(y),
                    image.constScanLine(y) + image.width() * 3);
    EXPECT_TRUE(pixels == expected.rgb) << "not the board of RKRNNQBB";
    EXPECT_EQ(Now(form), before);
  }
}

}  // namespace
