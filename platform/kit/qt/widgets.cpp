#include "platform/kit/qt/widgets.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTimer>
#include <algorithm>

#include "platform/kit/application.h"
#include "platform/kit/qt/latin1.h"

namespace platform {
namespace {

QFont ToQFont(const FontSpec& wanted) {
  QFont font(Latin1(wanted.name));
  font.setPointSize(wanted.points);
  font.setBold(wanted.bold);
  font.setItalic(false);
  font.setUnderline(false);
  font.setStrikeOut(false);
  if (wanted.fixed_pitch) {
    // fontconfig then stands in a monospaced face when the named one is missing.
    font.setFixedPitch(true);
    font.setStyleHint(QFont::TypeWriter);
  }
  return font;
}

// The program's icon, from the images the build rendered for the icon theme: drawing
// its SVG here instead cost a few milliseconds of every start and the SVG library. The
// reader is told the format, as otherwise it loads every image plug-in to find it.
QIcon ProgramIcon() {
  QIcon icon;
  for (int size : {QUORVALE_WINDOW_ICON_SIZES}) {
    QImageReader reader(QStringLiteral(":/quorvale/icon/quorvale-%1.png").arg(size), "png");
    reader.setAutoDetectImageFormat(false);
    icon.addPixmap(QPixmap::fromImage(reader.read()));
  }
  return icon;
}

QColor ToQColor(SystemColor color) {
  const QPalette palette = QApplication::palette();
  switch (color) {
    case SystemColor::ButtonFace:
      return palette.color(QPalette::Button);
    case SystemColor::WindowText:
      return palette.color(QPalette::WindowText);
    case SystemColor::Highlight:
      return palette.color(QPalette::Highlight);
  }
  return {};
}

void SetRole(QWidget* widget, QPalette::ColorRole role, const QColor& color) {
  QPalette palette = widget->palette();
  for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
    palette.setColor(group, role, color);
  widget->setPalette(palette);
}

void Place(QWidget* widget, const Bounds& b) {
  widget->setGeometry(b.left, b.top, b.width, b.height);
}

// Context menu of a text box: the read-only editor's own menu, then a separator and
// the program's items, with captions as they stand once OnContextPopup has run. The
// program's item runs after the menu has closed, as a button's click would. Qt gives
// the focus back to the widget that had it once the menu has closed.
void ShowContextMenu(Memo& memo, QtMemoBox* box, const QPoint& at) {
  box->ApplyText();  // the editor's own items work on the text it holds
  memo.ContextPopup();
  const std::unique_ptr<QMenu> menu(box->createStandardContextMenu());
  menu->addSeparator();
  std::vector<std::pair<QAction*, MenuItem*>> items;
  for (const std::unique_ptr<MenuItem>& item : memo.MenuItems()) {
    if (item->IsSeparator())
      menu->addSeparator();
    else
      items.emplace_back(menu->addAction(Latin1(item->Caption())), item.get());
  }
  // A scroll area reports the menu's place in its viewport's coordinates.
  QAction* chosen = menu->exec(box->viewport()->mapToGlobal(at));
  for (const auto& [action, item] : items)
    if (action == chosen) item->Click();
}

// Shift+F10 opens a context menu on Windows and in most desktops, but Qt turns only the
// menu key into one.
bool IsShiftF10(const QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const auto* key = static_cast<const QKeyEvent*>(event);
  return key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier;
}

// The text box's menu from the keyboard opens where Qt opens a keyboard menu for it:
// at its text cursor.
void ShowContextMenuAtCursor(Memo& memo) {
  QtMemoBox* box = memo.native().widget;
  ShowContextMenu(memo, box, box->cursorRect().center());
}

}  // namespace

void QtFormWidget::closeEvent(QCloseEvent* event) {
  event->accept();
  Application::Instance().FormClosed(owner_);
}

void QtFormWidget::CentreOnScreen() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect area = screen->availableGeometry();
  const QRect frame = frameGeometry();  // before the first showing, the client area
  // A window larger than the screen keeps its top left corner, and with it the title
  // bar, on the screen, so that it can still be moved.
  move(std::max(area.left(), area.left() + (area.width() - frame.width()) / 2),
       std::max(area.top(), area.top() + (area.height() - frame.height()) / 2));
  centre_with_frame_ = frame.size() == size();  // no frame known yet
}

bool QtFormWidget::event(QEvent* event) {
  // A button, and the read-only box itself, ignore the menu key's context menu event
  // and Shift+F10, and both then come to the form: the window has one menu, the text box's, which
  // the keyboard opens from wherever the focus is. The box itself is no tab stop, so this is the
  // only way the keyboard reaches its menu.
  const bool keyboard_menu =
      (event->type() == QEvent::ContextMenu &&
       static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard) ||
      IsShiftF10(event);
  if (Memo* box = owner_.MenuBox(); keyboard_menu && box != nullptr) {
    ShowContextMenuAtCursor(*box);
    return true;
  }
  // The frame's size is known only once the window manager has framed the window: it
  // moves the window into its frame, paints and activates it. Without a window manager
  // there is no frame, and the first centring stands.
  const QEvent::Type type = event->type();
  if (centre_with_frame_ &&
      (type == QEvent::Move || type == QEvent::Paint || type == QEvent::WindowActivate) &&
      frameGeometry().size() != size())
    CentreOnScreen();
  return QWidget::event(event);
}

void QtPushButton::keyPressEvent(QKeyEvent* event) {
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
      (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    click();
    return;
  }
  QPushButton::keyPressEvent(event);
}

void QtPushButton::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) setFocus(Qt::MouseFocusReason);
  QPushButton::mousePressEvent(event);
}

void QtPushButton::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  const bool focused = option.state & QStyle::State_HasFocus;
  option.state &= ~QStyle::State_HasFocus;  // the frame below instead of the style's
  painter.drawControl(QStyle::CE_PushButton, option);
  if (!focused) return;
  QPen dotted(palette().color(QPalette::ButtonText), 0);  // one device pixel, unscaled
  dotted.setDashPattern({1, 1});
  painter.setPen(dotted);
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(rect().adjusted(3, 3, -4, -4));
}

// Laid out in the font it has when it is shown: the window sets the diagram's font and
// lines first, and then, without the font's file, the listing's, so laying out the
// first would look up a font that is not there for nothing.
void QtMemoBox::SetText(const QString& text) {
  if (isVisible()) {
    setPlainText(text);
    return;
  }
  pending_ = text;
  has_pending_ = true;
}

QString QtMemoBox::Text() const {
  return has_pending_ ? pending_ : toPlainText();
}

void QtMemoBox::ApplyText() {
  if (!has_pending_) return;
  has_pending_ = false;
  setPlainText(pending_);
  pending_.clear();
}

void QtMemoBox::showEvent(QShowEvent* event) {
  ApplyText();
  QPlainTextEdit::showEvent(event);
}

void QtMemoBox::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Space) {
    event->accept();
    return;
  }
  QPlainTextEdit::keyPressEvent(event);
}

// Memo

Memo::Memo(Form& owner, const MemoStyle& style) : native_(new Native{nullptr}) {
  auto* box = new QtMemoBox(owner.native().widget);
  native_->widget = box;
  Place(box, style.bounds);
  box->setReadOnly(style.read_only);
  box->setLineWrapMode(style.word_wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
  const auto bars = style.scroll_bars ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
  box->setHorizontalScrollBarPolicy(bars);
  box->setVerticalScrollBarPolicy(bars);
  // Without a tab stop the box can still take the focus by a click, never by Tab.
  box->setFocusPolicy(style.tab_stop ? Qt::StrongFocus : Qt::ClickFocus);
  box->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  box->setFont(ToQFont(style.font));
  SetRole(box, QPalette::Text, ToQColor(style.font_color));
  box->setAccessibleName(Latin1(style.accessible_name));
  box->setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(box, &QWidget::customContextMenuRequested, box,
                   [this, box](const QPoint& at) { ShowContextMenu(*this, box, at); });
}

Memo::~Memo() = default;

void Memo::SetColor(pixels::Rgb color) {
  SetRole(native_->widget, QPalette::Base, QColor(color.red, color.green, color.blue));
}

pixels::Rgb Memo::Color() const {
  const QColor c = native_->widget->palette().color(QPalette::Base);
  return {static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
          static_cast<std::uint8_t>(c.blue())};
}

void Memo::SetFont(const FontSpec& font) {
  native_->widget->setFont(ToQFont(font));
}

FontSpec Memo::Font() const {
  const QFont font = native_->widget->font();
  return {Bytes(font.family()), font.pointSize(), font.bold(), font.fixedPitch()};
}

void Memo::SetLines(const std::vector<std::string>& lines) {
  QStringList joined;
  for (const std::string& line : lines) joined << Latin1(line);
  native_->widget->SetText(joined.join(QLatin1Char('\n')));
}

std::vector<std::string> Memo::Lines() const {
  const QString text = native_->widget->Text();
  std::vector<std::string> lines;
  if (text.isEmpty()) return lines;
  for (const QString& line : text.split(QLatin1Char('\n'))) lines.push_back(Bytes(line));
  return lines;
}

// Button

Button::Button(Form& owner, const ButtonStyle& style) : native_(new Native{nullptr}) {
  auto* button = new QtPushButton(Latin1(style.caption), owner.native().widget);
  native_->widget = button;
  Place(button, style.bounds);
  button->setAutoDefault(false);
  button->setDefault(false);
  // Tab gives it the focus, and a left click, as the button itself sees to.
  button->setFocusPolicy(Qt::TabFocus);
  button->raise();  // above the text box it overlaps
  QObject::connect(button, &QPushButton::clicked, [this] { Clicked(); });
}

Button::~Button() = default;

void Button::SetCaption(const std::string& caption) {
  native_->widget->setText(Latin1(caption));
}
std::string Button::Caption() const {
  return Bytes(native_->widget->text());
}
void Button::SetEnabled(bool enabled) {
  native_->widget->setEnabled(enabled);
}
bool Button::Enabled() const {
  return native_->widget->isEnabled();
}
void Button::Click() {
  native_->widget->click();
}

// Form

Form::Form(const FormStyle& style) : native_(new Native{nullptr}) {
  auto* widget = new QtFormWidget(*this);
  native_->widget = widget;
  widget->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                         Qt::WindowCloseButtonHint);
  widget->setWindowTitle(Latin1(style.caption));
  widget->setFixedSize(style.client_width, style.client_height);
  font_ = style.font;
  widget->setFont(ToQFont(font_));
  widget->setAutoFillBackground(true);
  SetRole(widget, QPalette::Window, ToQColor(style.color));
}

Form::~Form() {
  controls_.clear();
  delete native_->widget;
}

// Qt scales a whole window by its screen's device pixel ratio (QT_SCALE_FACTOR, or the
// screen's own resolution), fonts and all.
int Form::PixelsPerInch() const {
  return qRound(96 * native_->widget->devicePixelRatioF());
}

void Form::Added(Memo&) {}

void Form::Added(Button&) {
  for (std::size_t i = 1; i < tab_stops_.size(); ++i)
    QWidget::setTabOrder(tab_stops_[i - 1].button->native().widget,
                         tab_stops_[i].button->native().widget);
}

void Form::Show() {
  QtFormWidget* widget = native_->widget;
  if (!widget->isVisible()) widget->CentreOnScreen();
  widget->show();
  if (!tab_stops_.empty()) tab_stops_.front().button->native().widget->setFocus();
  // Decoding the icon's images costs about as much as a twentieth of the start: done
  // once the window is on its way to the screen, where the window manager takes it up.
  if (widget->windowIcon().isNull())
    QTimer::singleShot(0, widget, [widget] { widget->setWindowIcon(ProgramIcon()); });
}

void Form::Close() {
  native_->widget->close();
}

}  // namespace platform
