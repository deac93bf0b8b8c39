#include "platform/kit/entry_dialog.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QValidator>

#include "platform/kit/qt/latin1.h"
#include "platform/kit/qt/widgets.h"

namespace platform {
namespace {

// A one-line entry keeps the line breaks of what is pasted or dropped into it, where
// Windows' would keep only what comes before the first one: a number copied from a
// terminal with its newline would be refused here and taken there. Each CR and LF
// becomes a blank instead, on both builds, so that both judge the same text. A
// validator sees every change to the text, whichever way it came in.
class LineBreaksAsBlanks : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int&) const override {
    input.replace(QLatin1Char('\r'), QLatin1Char(' '));
    input.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return Acceptable;
  }
};

}  // namespace

// A QDialog of the form's widget: Qt centres it on the form, keeps it above it and
// gives the focus back to the form's focused widget when it closes. The buttons are
// laid out here, not by a QDialogButtonBox, which would put Cancel first on some
// desktops.
bool ShowEntryDialog(Form& owner, const EntryDialogStyle& style, const std::string& text,
                     const EntryCheck& check) {
  QDialog dialog(owner.native().widget, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  dialog.setWindowTitle(Latin1(style.caption));
  dialog.setWindowModality(Qt::ApplicationModal);

  auto* prompt = new QLabel(Latin1(style.prompt), &dialog);
  auto* entry = new QLineEdit(Latin1(text), &dialog);
  entry->setValidator(new LineBreaksAsBlanks(entry));
  auto* message = new QLabel(&dialog);
  message->setTextFormat(Qt::PlainText);
  auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), &dialog);
  ok->setDefault(true);  // Return in the entry

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(prompt);
  layout->addWidget(entry);
  layout->addWidget(message);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  // The message line keeps its room, empty or not, and no text the label takes
  // changes the layout: the dialog keeps its size from the start, and its buttons stay
  // under the user's pointer when a message appears.
  message->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  message->setMinimumSize(message->fontMetrics().horizontalAdvance(Latin1(style.longest_message)),
                          message->fontMetrics().height());
  QWidget::setTabOrder(entry, ok);
  QWidget::setTabOrder(ok, cancel);

  QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
  QObject::connect(ok, &QPushButton::clicked, &dialog, [&] {
    const std::string problem = check(Bytes(entry->text()));
    if (problem.empty()) {
      dialog.accept();
      return;
    }
    message->setText(Latin1(problem));
    entry->selectAll();
    entry->setFocus();
  });

  entry->selectAll();
  entry->setFocus();
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace platform
