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

// A push button as a Windows one: Return and Enter click it while it has the focus, as
// Space does (it is still no default button); only the left mouse button gives it the
// focus, so that a right click leaves a later Return or Space where it was; and its
// focus shows as a dotted frame in the button's text colour whenever it has it, from
// the window's first showing on, where the toolkit's style shows a thin line in the
// highlight colour only after a Tab, which the yellow box around the buttons swallows.
class QtPushButton : public QPushButton {
 public:
  using QPushButton::QPushButton;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
};

// A read-only Windows edit control does nothing with Space, where the toolkit's scrolls
// the box a page down and takes the diagram's top line out of view. The wheel, the
// page keys and the arrows scroll it as before.
class QtMemoBox : public QPlainTextEdit {
 public:
  using QPlainTextEdit::QPlainTextEdit;

  // The box's text; before the box is first shown it is kept and laid out then.
  void SetText(const QString& text);
  QString Text() const;
  // Lays the kept text out now, for what works on the widget's own text.
  void ApplyText();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  QString pending_;
  bool has_pending_ = false;
};

struct Memo::Native {
  QtMemoBox* widget;  // a child of the form's widget
};

struct Form::Native {
  QtFormWidget* widget;  // owned here; deleted with the form
};

struct Button::Native {
  QPushButton* widget;  // a child of the form's widget
};

}  // namespace platform
