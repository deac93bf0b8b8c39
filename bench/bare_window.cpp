// The yardstick of the window's start-up benchmark: a bare Qt 6 window with the same
// controls as Quorvale's, in the same places, with the same captions and fonts, and
// nothing else (no window kit, no position, no font file, no icon). bench/window_bench.sh
// times both side by side with quorvale_window_start.
#include <QApplication>
#include <QFont>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

#include "window/frm_main_layout.h"

namespace {

void Place(QWidget* widget, const platform::Bounds& bounds) {
  widget->setGeometry(bounds.left, bounds.top, bounds.width, bounds.height);
}

}  // namespace

int main(int argc, char** argv) {
  namespace layout = Main::layout;
  QApplication application(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral(" Quorvale"));  // the name the benchmark waits for
  window.setFixedSize(layout::kClientWidth, layout::kClientHeight);
  window.setFont(QFont(QStringLiteral("MS Sans Serif"), 8));

  auto* box = new QPlainTextEdit(&window);
  Place(box, layout::kDiagramBox);
  box->setReadOnly(true);
  box->setLineWrapMode(QPlainTextEdit::NoWrap);
  box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QFont text(QStringLiteral("Courier New"), 20, QFont::Bold);
  text.setFixedPitch(true);
  text.setStyleHint(QFont::TypeWriter);
  box->setFont(text);
  box->setPlainText(
      QStringLiteral("White: Ke1 Qd1 Ra1 Rh1\nBlack: Ke8 Qd8 Ra8 Rh8\n"
                     "RNBQKBNR\nrnbqkbnr"));

  const struct {
    platform::Bounds bounds;
    const char* caption;
  } buttons[] = {{layout::kNextButton, "Next pos."},
                 {layout::kSwitchButton, "Text"},
                 {layout::kCopyButton, "Copy"},
                 {layout::kExitButton, "Exit"}};
  QPushButton* exit = nullptr;
  for (const auto& button : buttons) {
    exit = new QPushButton(QString::fromLatin1(button.caption), &window);
    Place(exit, button.bounds);
  }
  QObject::connect(exit, &QPushButton::clicked, &application, &QApplication::quit);
  window.show();
  return application.exec();
}
