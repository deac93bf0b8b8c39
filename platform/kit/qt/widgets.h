#pragma once

// The Qt widgets behind the window parts. Only the Qt implementation and the Qt widget
// tests see this header.

#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

#include "platform/kit/widgets.h"

namespace platform {

class QtFormWidget : public QWidget {
 public:
  explicit QtFormWidget(Form& owner) : owner_(owner) {}

  // Puts the frame, title bar included, in the middle of the screen, and again once the
  // window manager has given it its frame.
  void CentreOnScreen();

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;

 private:
  Form& owner_;
  bool centre_with_frame_ = false;
};

// A push button that Return and Enter click while it has the focus, as Space does, as
// the focused button of a Windows dialog does. It is still no default button.
class QtPushButton : public QPushButton {
 public:
  using QPushButton::QPushButton;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

struct Form::Native {
  QtFormWidget* widget;  // owned here; deleted with the form
};

struct Memo::Native {
  QPlainTextEdit* widget;  // a child of the form's widget
};

struct Button::Native {
  QPushButton* widget;  // a child of the form's widget
};

}  // namespace platform
