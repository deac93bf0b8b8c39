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

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  Form& owner_;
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
