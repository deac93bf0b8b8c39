#include "platform/kit/picture_window.h"

#include <QImage>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <utility>

#include "platform/kit/qt/widgets.h"

namespace platform {
namespace {

// Paints the drawer's picture for its size in screen pixels, drawn again only when
// that size or the picture changes, so that an exposure repaints what it has. Its
// F11 and Escape go to the kit's window, which decides what they do.
class QtPictureWidget : public QWidget {
 public:
  QtPictureWidget(QWidget* owner, PictureWindow& window, PictureDrawer drawer)
      : QWidget(owner, Qt::Window), window_(window), drawer_(std::move(drawer)) {}

  void Invalidate() {
    picture_ = QImage();
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (picture_.isNull() || drawn_for_ != pixels) {
      drawn_ = drawer_(pixels.width(), pixels.height(), qRound(96 * ratio));
      // The image reads the pixels in place: drawn_ keeps them while it is shown.
      picture_ = QImage(drawn_.rgb.data(), drawn_.width, drawn_.height, drawn_.width * 3,
                        QImage::Format_RGB888);
      picture_.setDevicePixelRatio(ratio);
      drawn_for_ = pixels;
    }
    // Centred to a whole screen pixel, so that no pixel of it is blended with another.
    QPainter painter(this);
    const int left = (pixels.width() - drawn_.width) / 2;
    const int top = (pixels.height() - drawn_.height) / 2;
    painter.drawImage(QPointF(left / ratio, top / ratio), picture_);
  }

  void keyPressEvent(QKeyEvent* event) override {
    if (event->modifiers() == Qt::NoModifier && event->key() == Qt::Key_F11) {
      window_.KeyPressed(PictureWindowKey::F11);
      return;
    }
    if (event->modifiers() == Qt::NoModifier && event->key() == Qt::Key_Escape) {
      window_.KeyPressed(PictureWindowKey::Escape);
      return;
    }
    QWidget::keyPressEvent(event);
  }

 private:
  PictureWindow& window_;
  PictureDrawer drawer_;
  pixels::Picture drawn_;
  QImage picture_;
  QSize drawn_for_;
};

}  // namespace

struct PictureWindow::Native {
  // Deleted here, or with the owner's widget should that go first.
  QPointer<QtPictureWidget> widget;
  std::string title, description;
  bool placed = false;  // shown once, beside its owner
};

namespace {

// The first showing puts it beside its owner, right of it where the screen has room,
// else left of it, so that the main window's box and buttons stay in reach.
void PlaceBesideOwner(QWidget* widget) {
  const QWidget* owner = widget->parentWidget();
  const QScreen* screen = owner != nullptr ? owner->screen() : nullptr;
  if (screen == nullptr) return;
  const QRect area = screen->availableGeometry();
  const QRect own = owner->frameGeometry();
  const QSize size = widget->frameGeometry().size();
  int left = own.right() + 1;
  if (left + size.width() > area.right() + 1) left = own.left() - size.width();
  if (left < area.left()) left = std::max(area.left(), area.right() + 1 - size.width());
  const int top = std::max(area.top(), std::min(own.top(), area.bottom() + 1 - size.height()));
  widget->move(left, top);
}

}  // namespace

PictureWindow::PictureWindow(Form& owner, const PictureWindowStyle& style, PictureDrawer drawer)
    : native_(new Native) {
  auto* widget = new QtPictureWidget(owner.native().widget, *this, std::move(drawer));
  native_->widget = widget;
  widget->resize(style.client_width, style.client_height);
  widget->setMinimumSize(style.min_client_width, style.min_client_height);
  widget->setAutoFillBackground(true);
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window,
                   QColor(style.background.red, style.background.green, style.background.blue));
  widget->setPalette(palette);
  // The keys reach it whenever it is active, with no control inside to hold them.
  widget->setFocusPolicy(Qt::StrongFocus);
}

PictureWindow::~PictureWindow() {
  delete native_->widget.data();
}

void PictureWindow::SetTitle(const std::string& title) {
  native_->title = title;
  if (!native_->widget) return;
  const QString text = QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size()));
  native_->widget->setWindowTitle(text);
  native_->widget->setAccessibleName(text);
}

std::string PictureWindow::Title() const {
  return native_->title;
}

void PictureWindow::SetDescription(const std::string& description) {
  native_->description = description;
  if (!native_->widget) return;
  native_->widget->setAccessibleDescription(
      QString::fromUtf8(description.data(), static_cast<qsizetype>(description.size())));
}

std::string PictureWindow::Description() const {
  return native_->description;
}

void PictureWindow::Redraw() {
  if (native_->widget) native_->widget->Invalidate();
}

void PictureWindow::Show() {
  QtPictureWidget* widget = native_->widget;
  if (widget == nullptr) return;
  if (!native_->placed) {
    PlaceBesideOwner(widget);
    native_->placed = true;
  }
  widget->show();
  widget->raise();
  widget->activateWindow();
  widget->setFocus(Qt::OtherFocusReason);
}

bool PictureWindow::Visible() const {
  return native_->widget && native_->widget->isVisible();
}

void PictureWindow::Close() {
  if (native_->widget) native_->widget->close();
}

void PictureWindow::SetFullScreen(bool full_screen) {
  QtPictureWidget* widget = native_->widget;
  if (widget == nullptr) return;
  if (full_screen)
    widget->showFullScreen();
  else
    widget->showNormal();
  widget->activateWindow();
}

bool PictureWindow::FullScreen() const {
  return native_->widget && native_->widget->isFullScreen();
}

}  // namespace platform
